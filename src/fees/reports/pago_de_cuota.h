// How far a student has paid each fee, judged by the codes of its movements rather than by its balance. The debtor
// grids and the payment rating share it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumno.h"

namespace tizaro {

enum class TipoPago {
  Impaga,     // charged, nothing paid, no promise
  Parcial,    // paid in part and not settled
  Total,      // paid in full, settled after parts, or charged at 0
  Baja,       // not charged
  Pospuesta,  // unpaid, with a promise still running
  Vencida,    // unpaid, with a promise already past
};

// Those that still owe something of the fee.
constexpr bool EsDeuda(TipoPago pago) {
  return pago == TipoPago::Impaga || pago == TipoPago::Parcial || pago == TipoPago::Vencida;
}

// One student's movements of a range of fees, by fee and code, and the dates by which the family promised to pay.
struct CtaCteDeAlumno {
  std::vector<RCCTipo> movimientos;
  std::map<Cuota, Fecha> promesas;

  // Those of one fee, by code and then by date.
  std::span<const RCCTipo> De(Cuota cuota) const;
  std::optional<Fecha> Promesa(Cuota cuota) const;
};

CtaCteDeAlumno LeeCtaCte(const TAlumno& alumno, Cuota desde, Cuota hasta);

// From the movements of one fee, by code. A payment in full settles it, whatever else there is; a payment of the
// balance settles what a partial payment began. Discounts, uncollectibles and cancellations are no payment. A promise
// counts only while nothing is paid, and runs out the day after its date.
TipoPago Pago_Cuota(std::span<const RCCTipo> movimientos, std::optional<Fecha> promesa, Fecha hoy);

inline TipoPago Pago_Cuota(const CtaCteDeAlumno& cuenta, Cuota cuota, Fecha hoy) {
  return Pago_Cuota(cuenta.De(cuota), cuenta.Promesa(cuota), hoy);
}

// The first movement of that code, if any.
const RCCTipo* BuscaCodigo(std::span<const RCCTipo> movimientos, int codigo);

}  // namespace tizaro
