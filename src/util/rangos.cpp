/*
 * Parses comma-separated values and ranges, and keeps numeric ones for lookup and for writing
 * back. RecorreRangos knows only the punctuation and passes the two ends of each range to a
 * callback; SetRangoStr supplies one that converts them to numbers and appends them. Ranges taken
 * before a fault stay in the list.
 */
#include "util/rangos.h"

#include <algorithm>

#include "util/numeros.h"

namespace tizaro {

std::optional<int> RecorreRangos(std::string_view texto, std::string_view simbolos, bool permiteRango,
                                 const std::function<bool(std::string_view, std::string_view)>& toma) {
  if (texto.empty()) return std::nullopt;
  size_t posicion = 0;
  const auto tomaExtremo = [&] {
    const size_t comienzo = posicion;
    posicion = std::min(texto.find_first_not_of(simbolos, comienzo), texto.size());
    return texto.substr(comienzo, posicion - comienzo);
  };
  for (;; ++posicion) {
    const std::string_view desde = tomaExtremo();
    std::string_view hasta;
    if (permiteRango && texto.substr(posicion).starts_with("..")) {
      posicion += 2;
      hasta = tomaExtremo();
    }
    const bool ultimo = posicion == texto.size();
    // The separator is checked first, so a range followed by a stray character is not handed over:
    // "1..5;8" stops at 4 with nothing taken. After a closing comma `desde` is empty, and refusing
    // it is up to `toma`.
    if ((!ultimo && texto[posicion] != ',') || !toma(desde, hasta.empty() ? desde : hasta))
      return static_cast<int>(posicion);
    if (ultimo) return std::nullopt;
  }
}

std::optional<int> TRangoCol::SetRangoStr(std::string_view texto, bool permiteRango) {
  return RecorreRangos(texto, "0123456789", permiteRango, [&](std::string_view desde, std::string_view hasta) {
    // Digits alone are not enough: an empty end or a number too large for int64_t gives no value,
    // and the range is refused.
    const auto min = AEntero(desde);
    const auto max = AEntero(hasta);
    if (min && max) rangos_.push_back({*min, *max});
    return min && max;
  });
}

std::string TRangoCol::GetRangoStr() const {
  std::string texto;
  for (const TRango& rango : rangos_) {
    if (rango == TRango{}) continue;
    if (!texto.empty()) texto += ',';
    texto += std::to_string(rango.Min);
    if (rango.Max != rango.Min) texto += ".." + std::to_string(rango.Max);
  }
  return texto;
}

bool TRangoCol::EnRango(int64_t numero) const {
  return std::ranges::any_of(rangos_, [&](const TRango& rango) { return rango.Min <= numero && numero <= rango.Max; });
}

}  // namespace tizaro
