/*
 * Loads one student's movements and payment promises for a range of fees and rates a fee by the
 * codes found. LeeCtaCte fills both collections, De and Promesa pick out one fee, and Pago_Cuota
 * turns these into a TipoPago.
 */
#include "fees/reports/pago_de_cuota.h"

#include <algorithm>

#include "tables/students/promesas.h"
#include "util/numeros.h"

namespace tizaro {

std::span<const RCCTipo> CtaCteDeAlumno::De(Cuota cuota) const {
  // A binary search, so the movements must stay sorted by fee, as the index read in LeeCtaCte
  // leaves them.
  const auto [desde, hasta] = std::ranges::equal_range(movimientos, cuota, {}, &RCCTipo::Cuota);
  return {desde, hasta};
}

std::optional<Fecha> CtaCteDeAlumno::Promesa(Cuota cuota) const {
  const auto promesa = promesas.find(cuota);
  if (promesa == promesas.end()) return std::nullopt;
  return promesa->second;
}

CtaCteDeAlumno LeeCtaCte(const TAlumno& alumno, Cuota desde, Cuota hasta) {
  CtaCteDeAlumno cuenta{.movimientos = CC.Por(IdxCCCodi).Entre(alumno.Doc, desde, hasta).Lista()};
  for (const RPromeTipo& promesa : Prome.Con(alumno.NFlia, alumno.Doc))
    if (promesa.Cuota >= desde && promesa.Cuota <= hasta) cuenta.promesas[promesa.Cuota] = promesa.Fecha;
  return cuenta;
}

const RCCTipo* BuscaCodigo(std::span<const RCCTipo> movimientos, int codigo) {
  const auto movimiento = std::ranges::find(movimientos, codigo, &RCCTipo::Codigo);
  // Points into the caller's movements, so it is valid while they are.
  return movimiento == movimientos.end() ? nullptr : &*movimiento;
}

TipoPago Pago_Cuota(std::span<const RCCTipo> movimientos, std::optional<Fecha> promesa, Fecha hoy) {
  if (BuscaCodigo(movimientos, ccPago)) return TipoPago::Total;
  const RCCTipo* debito = BuscaCodigo(movimientos, ccDebito);
  if (!debito) return TipoPago::Baja;
  // Tested before ccParcial: a fee with both a partial and a balance payment is Total.
  if (isCero(debito->Importe) || BuscaCodigo(movimientos, ccSaldo)) return TipoPago::Total;
  if (BuscaCodigo(movimientos, ccParcial)) return TipoPago::Parcial;
  if (!promesa) return TipoPago::Impaga;
  return hoy > *promesa ? TipoPago::Vencida : TipoPago::Pospuesta;
}

}  // namespace tizaro
