// Recording the payment of a charged fee that was paid elsewhere or earlier, at one of its due dates or with the
// adjustments of a late payment typed by hand. No receipt is printed.
#pragma once

#include <vector>

#include "fees/calc/calculo.h"
#include "fees/cashier/cajas_de_vencimiento.h"
#include "tables/fees/cuenta_corriente.h"
#include "util/numeros.h"

namespace tizaro {

// The adjustments of a payment made after the due dates, as the user types them.
struct AjustesDeAtraso {
  double redondeo = 0;  // only changes what is paid
  double actualizacion = 0;
  double interes = 0;
  double descuento = 0;
};

struct PagoAlVencimiento {
  std::vector<RCCTipo> movimientos;  // the surcharge or the adjustments, without the payment
  double pago = 0;
  double saldo = 0;  // what the fee owes once this is paid
  double bruto = 0;  // what is paid before the discount typed with it

  // Nothing is paid: no payment of nothing is recorded, though a discount may leave nothing to pay.
  bool SinImporte() const { return isCero(bruto); }
};

// The payment at due date `caja` (1 to 3) or, in the fourth box, at the first one with the adjustments. Movements are
// of `cuota` on `fecha`.
PagoAlVencimiento CalculaRecargo(const CuotaLiquidada& liquidada, int caja, const AjustesDeAtraso& ajustes, Cuota cuota,
                                 Fecha fecha, double saldo, int decimales);

// The code of the payment: in full at 100 %, whatever is left.
int CodigoDePago(double porcentaje, double saldoRestante);

void Pagos();

}  // namespace tizaro
