// Updating what a fee still owes: to the value of a later fee, and with arrears interest up to a date. The debt
// reports, the family debt list and the notices apply it, each with its options.
#pragma once

#include <functional>
#include <optional>

#include "util/cuota.h"
#include "util/fechas.h"

namespace tizaro {

struct ReglaDeActualizacion {
  bool actualiza = false;  // to the value of `aValor`
  Cuota aValor;
  bool recargo = false;  // with arrears interest
  double intDiario = 0;  // in percent
  Fecha aFecha = 0;      // the date the debt is updated to
  // Arrears count from the first due date of `aValor` when the update applied, else from the fee's own.
  bool moraDesdeElValor = false;
  std::optional<int> decimales;      // of the arrears interest
  bool conIgualVencimiento = false;  // the update applies also towards a fee due the same day
};

struct DeudaActualizada {
  double actual = 0;  // may be negative: a later value may be lower
  double mora = 0;    // never negative
};

struct CuotaAdeudada {
  Cuota cuota;
  double saldo = 0;
  Fecha vencimiento = 0;          // the fee's first due date
  Fecha vencimientoDelValor = 0;  // that of `aValor`
};

// `cargoAlValor` prices the fee at the value of `aValor`, at the part still owed; nothing when the student cannot be
// priced, and then there is no update. The update applies only towards a fee due later (or the same day, if so asked).
// Arrears need both dates.
DeudaActualizada ActualizaDeuda(const ReglaDeActualizacion& regla, const CuotaAdeudada& cuota,
                                const std::function<std::optional<double>()>& cargoAlValor);

}  // namespace tizaro
