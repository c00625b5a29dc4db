// What the payer owes at the desk for one fee, and the movements that go with the payment. Nothing here reads a table,
// the screen or the clock: the cashier fetches the prices and asks its questions first.
#pragma once

#include <string>
#include <vector>

#include "fees/calc/calculo.h"
#include "tables/fees/cuenta_corriente.h"
#include "util/numeros.h"
#include "workstation/parametros.h"

namespace tizaro {

// The kind of a discount granted at the desk.
enum TipoDeDescuento { dtNormal = 0, dtIncobrable = 1, dtAnulacion = 2 };

// The cashier's form.
struct RParamTipo {
  CuotaTipo Cuota;       // the fee being paid
  CuotaTipo ValorOrig;   // the fee whose amounts are charged
  CuotaTipo ValorCuota;  // the fee whose value the payment is updated to
  double Porc_Pago = kCuotaEntera;
  Fecha FVto = 0;        // the due date
  Fecha FActual = 0;     // the date the debt is updated to
  int DMora = 0;         // days of arrears
  double Interes = 0;    // daily, in percent
  double Descuento = 0;  // in percent; it wins over ImDto
  double ImDto = 0;
  int TipoDto = dtNormal;
  int Nro_Recibo = 0;
};

// What the calculation needs besides the form.
struct DatosDeCobro {
  std::string codigo;  // the student's billing code for the fee
  Tarifa original;     // the names of the fee with the amounts of ValorOrig, for the student's level
  Tarifa actual;       // the same with the amounts of ValorCuota
  RBecaTipo becas;
  RCodigoTipo nombres;     // of the movement codes
  double saldo = 0;        // what the fee owes now
  bool pagoSaldo = false;  // the payment settles what earlier partial payments left
  // The answer to whether a discount for paying on time is still granted after the due date.
  bool descuentoFueraDeTermino = false;
  Fecha hoy = 0;
  int decimales = 2;
};

struct Cobro {
  CuotaLiquidada liquidada;  // the receipt's lines; its first due-date total is what is owed
  // The discounts, surcharges and interest that go with the payment, amounts positive, dated today; the payment
  // itself is not among them.
  std::vector<RCCTipo> movimientos;
  double saldo = 0;  // the balance, less the discount for paying on time
  // The percentage asked for charges more than the balance; nothing may be charged.
  bool excedeSaldo = false;
  // What is charged before any discount, the one for paying on time or one typed on the form. A receipt for nothing
  // would stand as paid; a discount that leaves nothing to pay is another matter.
  double bruto = 0;

  double Total() const { return liquidada.Total(); }
  bool SinImporte() const { return isCero(bruto); }
};

// Whether the screen must ask before granting a discount for paying on time.
bool PreguntaDescuento(std::string_view codigo, Fecha hoy, Fecha vencimiento);

Cobro CalculaCuota(const RParamTipo& param, const DatosDeCobro& datos);

}  // namespace tizaro
