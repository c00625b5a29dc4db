/*
 * Converts fees between typed text, the Cuota value and the columns shown on screens. ACuota
 * splits at the bar and rejects what is out of range; MCuota prefers the alias in CtaAlias to the
 * number and year.
 */
#include "util/cuota.h"

#include "util/numeros.h"

namespace tizaro {

std::map<Cuota, std::string> CtaAlias;

std::string CicloStr(int ciclo) { return ciclo < 100 ? StrL(ciclo) : StrLCero(ciclo % 100, 2); }

std::optional<int> AnioDeCuota(int64_t escrito) {
  constexpr int kPrimerCiclo = CicloDe(1991);
  constexpr int kUltimoCiclo = CicloDe(2089);
  // 26 becomes 126, the year 2026, while 95 stays as it is, 1995. 90 is not raised either and
  // falls below the first ciclo, so it is refused.
  const int64_t ciclo = escrito >= 0 && escrito <= kUltimoCiclo % 100 ? escrito + 100 : escrito;
  if (ciclo < kPrimerCiclo || ciclo > kUltimoCiclo) return std::nullopt;
  return AnioDe(static_cast<int>(ciclo));
}

std::optional<Cuota> ACuota(std::string_view texto) {
  const size_t barra = texto.find('/');
  if (barra == std::string_view::npos) return std::nullopt;
  const int64_t nro = AEntero(texto.substr(0, barra)).value_or(-1);
  // Text that is not a number becomes -1, which the range checks refuse.
  const std::optional<int> anio = AnioDeCuota(AEntero(texto.substr(barra + 1)).value_or(-1));
  if (nro < 0 || nro > kMaxNroCuota || !anio) return std::nullopt;
  return Cuota(static_cast<int>(nro), *anio);
}

std::string CuotaStr(Cuota cuota) { return StrL(cuota.Nro()) + '/' + CicloStr(cuota.Ciclo()); }

std::string NroYCiclo(Cuota cuota) { return StrL(cuota.Nro(), 2) + '/' + CicloStr(cuota.Ciclo()); }

std::string GetAlias(Cuota cuota) {
  const auto alias = CtaAlias.find(cuota);
  return alias == CtaAlias.end() ? std::string() : alias->second;
}

std::string MCuota(Cuota cuota) {
  const std::string alias = GetAlias(cuota);
  return UsingS(alias.empty() ? NroYCiclo(cuota) : alias, kLargoDeAlias);
}

}  // namespace tizaro
