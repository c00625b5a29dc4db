/*
 * Computes two amounts in turn, the change to a later fee's value and then the interest on the
 * balance with that change included, which is why the update has to come first.
 */
#include "fees/calc/actualizacion.h"

#include <algorithm>

#include "util/numeros.h"

namespace tizaro {

DeudaActualizada ActualizaDeuda(const ReglaDeActualizacion& regla, const CuotaAdeudada& cuota,
                                const std::function<std::optional<double>()>& cargoAlValor) {
  DeudaActualizada deuda;
  bool actualizada = false;
  if (regla.actualiza && regla.aValor != cuota.cuota &&
      (cuota.vencimientoDelValor > cuota.vencimiento ||
       (regla.conIgualVencimiento && cuota.vencimientoDelValor == cuota.vencimiento))) {
    if (const std::optional<double> cargo = cargoAlValor()) {
      deuda.actual = *cargo - cuota.saldo;
      actualizada = true;
    }
  }
  if (!regla.recargo) return deuda;
  // When `cargoAlValor` gives no price, interest counts from the fee's own due date even under
  // `moraDesdeElValor`.
  const Fecha desde = actualizada && regla.moraDesdeElValor ? cuota.vencimientoDelValor : cuota.vencimiento;
  if (desde == 0 || regla.aFecha == 0) return deuda;
  // A debt not yet due carries no interest, not even a credit balance, whose interest would come out positive.
  const int dias = std::max(0, RestaDias(regla.aFecha, desde));
  // A balance of 40 with an update of 6, 30 days late at 0.1 percent, gives 30 * 0.1 * 46 / 100 =
  // 1.38.
  const double mora = dias * regla.intDiario * (cuota.saldo + deuda.actual) / 100;
  deuda.mora = std::max(0.0, regla.decimales ? FRd(mora, *regla.decimales) : mora);
  return deuda;
}

}  // namespace tizaro
