/*
 * Treats the list as closed ranges that may overlap and come in any order. CuotasDe walks from the
 * earliest beginning to the latest end and asks EnRango about each fee. The field turns the same
 * list into text and back.
 */
#include "fees/calc/rango_de_cuotas.h"

#include <algorithm>

#include "util/rangos.h"

namespace tizaro {
namespace {

constexpr int kColumnasPorRango = 5;
constexpr int kLargoDeTexto = 79;
// Later than the empty fee RanCGetMax returns for an empty list, so the loop in CuotasDe ends at
// once.
constexpr Cuota kMinimaSinRangos(15, 2020);

}  // namespace

bool EnRango(Cuota cuota, const RangoCs& rangos) {
  return std::ranges::any_of(rangos, [&](const RangoC& rango) { return rango.MinC <= cuota && cuota <= rango.MaxC; });
}

Cuota RanCGetMin(const RangoCs& rangos) {
  return rangos.empty() ? kMinimaSinRangos : std::ranges::min(rangos, {}, &RangoC::MinC).MinC;
}

Cuota RanCGetMax(const RangoCs& rangos) {
  return rangos.empty() ? Cuota() : std::ranges::max(rangos, {}, &RangoC::MaxC).MaxC;
}

std::vector<Cuota> CuotasDe(const RangoCs& rangos) {
  std::vector<Cuota> cuotas;
  const Cuota ultima = RanCGetMax(rangos);
  // Walking the fees rather than the ranges removes duplicates: 1/26..3/26 with 2/26..4/26 gives
  // four fees, not six. Gaps between ranges are skipped by the test.
  for (Cuota cuota = RanCGetMin(rangos); cuota <= ultima; IncCuota(cuota))
    if (EnRango(cuota, rangos)) cuotas.push_back(cuota);
  return cuotas;
}

FRangoC::FRangoC(Punto lugar, std::string_view titulo, RangoCs& valor, int cantidad)
    : FText(lugar, titulo, kColumnasPorRango * cantidad), valor_(valor), cantidad_(cantidad) {}

std::string FRangoC::GetStr() const {
  std::string texto;
  for (const RangoC& rango : valor_) {
    if (!texto.empty()) texto += ',';
    texto += CuotaStr(rango.MinC);
    if (rango.MaxC != rango.MinC) texto += ".." + CuotaStr(rango.MaxC);
  }
  texto = Corta(texto, kLargoDeTexto);
  if (texto.ends_with(',')) texto.pop_back();
  return texto;
}

bool FRangoC::PutStr(std::string& texto) {
  // Parsed into a local list, so a faulty text leaves the caller's ranges untouched. An unreadable
  // fee or one range too many counts as a fault.
  RangoCs rangos;
  const auto falla = RecorreRangos(texto, "0123456789/", true, [&](std::string_view desde, std::string_view hasta) {
    const auto primera = ACuota(desde);
    const auto ultima = ACuota(hasta);
    if (!primera || !ultima || rangos.size() == cantidad_) return false;
    rangos.push_back({*primera, *ultima});
    return true;
  });
  if (falla)
    ErrPos = *falla;
  else
    valor_ = std::move(rangos);
  return !falla;
}

}  // namespace tizaro
