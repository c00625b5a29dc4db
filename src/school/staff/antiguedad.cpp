#include "school/staff/antiguedad.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "util/texto.h"

namespace tizaro {
namespace {

// One counter a day, from 1 January 1920 to 20 May 2099. Counters are bytes: a leave on a free day wraps to 255.
constexpr int kUltimoDia = 65520;
constexpr int kMaximoDeCargos = 20;

void Marca(std::vector<uint8_t>& dias, const RCargoTipo& cargo, Fecha hoy) {
  Fecha baja = cargo.FBaja == 0 ? hoy : cargo.FBaja;
  baja = std::max(baja, cargo.FAlta);
  const int desde = CantDias(cargo.FAlta);
  const int hasta = std::min(CantDias(baja), kUltimoDia);
  for (int dia = desde; dia <= hasta; ++dia) dias[dia] += cargo.Cargo_Lic == clLicencia ? -1 : 1;
}

bool Ocupado(uint8_t cargos) { return cargos >= 1 && cargos <= kMaximoDeCargos; }

}  // namespace

std::optional<Lapso> GetAntig(std::span<const RCargoTipo> cargos, const std::set<int>& tipos, bool todos, Fecha hoy) {
  std::vector<uint8_t> dias(kUltimoDia + 1, 0);
  for (const RCargoTipo& cargo : cargos) {
    // A post that does not start on a day of the map, for want of a date or before 1920, is left out.
    const int alta = CantDias(cargo.FAlta);
    if (alta < 1 || alta > kUltimoDia || !tipos.contains(cargo.Tipo)) continue;
    if (isCheck(cargo.Otro_Colegio) && !todos) continue;
    Marca(dias, cargo, hoy);
  }

  Lapso total;
  for (int dia = 0; dia <= kUltimoDia; ++dia) {
    if (dias[dia] == 0) continue;
    if (!Ocupado(dias[dia])) return std::nullopt;
    const int inicio = dia;
    while (dia + 1 <= kUltimoDia && Ocupado(dias[dia + 1])) ++dia;
    const Lapso tramo = RestaFechas(DiasToFecha(dia), DiasToFecha(inicio));
    total.anios += tramo.anios;
    total.meses += tramo.meses;
    total.dias += tramo.dias;
  }
  // Exactly 30 days and exactly 12 months are left as they are.
  if (total.dias > 30) {
    total.meses += total.dias / 30;
    total.dias %= 30;
  }
  if (total.meses > 12) {
    total.anios += total.meses / 12;
    total.meses %= 12;
  }
  return total;
}

}  // namespace tizaro
