// The cashier's receipt: the amount due, the confirmation of how it is paid, the recording and the printing.
#pragma once

#include "fees/calc/saldo.h"
#include "fees/cashier/importe_a_cobrar.h"
#include "tables/students/alumno.h"
#include "workstation/parametros.h"

namespace tizaro {

// At the desk a fee charged at 0 still collects what was added to it later.
inline constexpr ReglaDeSaldo kReglaDeCaja{.sumaConDebitoCero = true};

// How the fee on the cashier's form is paid. Printing alone records nothing.
enum class TipoPago { pgNo = 0, pgChEfectivo = 1, pgTarjeta = 2, pgDocumento = 3 };

// The fee on the cashier's form, as it stands when a print key is pressed.
struct CuotaEnCaja {
  const TAlumno& alumno;
  RParamTipo& param;
  SaldoDeCuota saldo;       // read when the key was pressed
  bool pagoSaldo = false;   // it pays what earlier partial payments left
  int reciboPropuesto = 0;  // the counter's next when the fee was loaded
  const RCodigoTipo& nombres;
  const RLuPagoTipo& lugares;
};

// What the fee owes now, or nothing after saying why not; then the percentage on the form is cleared.
std::optional<Cobro> CalculaCobro(CuotaEnCaja& cuota);

// Prints the receipt, after recording the payment unless `tipo` is pgNo. False when nothing was printed.
bool ImRecibo(CuotaEnCaja& cuota, TipoPago tipo);

// Shows what the fee owes, line by line, until ESC.
void ImPantalla(CuotaEnCaja& cuota);

}  // namespace tizaro
