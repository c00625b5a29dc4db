// A fee of a school year, and how it is typed and shown.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tizaro {

// Fee 0 is the enrolment fee; the monthly fees follow.
inline constexpr int kMaxNroCuota = 29;

// A "ciclo" is a school year counted from 1900: 2026 is 126.
inline constexpr int kAnioDelCicloCero = 1900;
constexpr int CicloDe(int anio) { return anio - kAnioDelCicloCero; }
constexpr int AnioDe(int ciclo) { return ciclo + kAnioDelCicloCero; }
// Its last two digits: "99", "05".
std::string CicloStr(int ciclo);

// Fees order by year and then by number. Cuota() is "no fee" and comes before all others.
class Cuota {
 public:
  constexpr Cuota() = default;
  // Cuota(3, 2026): the year has four digits.
  constexpr Cuota(int nro, int anio) : word_(static_cast<uint16_t>((CicloDe(anio) << 8) + nro)) {}
  static constexpr Cuota DelCiclo(int nro, int ciclo) { return {nro, AnioDe(ciclo)}; }
  // From the stored word, whether it was read as signed or unsigned.
  static constexpr Cuota DeWord(int word) { return DelCiclo(word & 0xFF, (word >> 8) & 0xFF); }

  constexpr int Nro() const { return word_ & 0xFF; }
  constexpr int Ciclo() const { return word_ >> 8; }
  constexpr int Anio() const { return AnioDe(Ciclo()); }
  // As tables and files store it: ciclo * 256 + number.
  constexpr uint16_t CtaWord() const { return word_; }
  constexpr bool Vacia() const { return word_ == 0; }

  constexpr auto operator<=>(const Cuota&) const = default;

 private:
  uint16_t word_ = 0;
};
using CuotaTipo = Cuota;  // for a record whose member is itself called Cuota

// The fee that follows: after a year's last one comes the next year's enrolment fee.
constexpr void IncCuota(Cuota& cuota) {
  if (cuota.Nro() < kMaxNroCuota)
    cuota = Cuota(cuota.Nro() + 1, cuota.Anio());
  else if (cuota.Nro() == kMaxNroCuota)
    cuota = Cuota(0, cuota.Anio() + 1);
}

// The year of a typed fee: 91 to 99 are 1991 to 1999, and 0 to 89 (or the ciclo, 100 to 189) are 2000 to 2089.
std::optional<int> AnioDeCuota(int64_t escrito);
// Reads "3/26".
std::optional<Cuota> ACuota(std::string_view texto);
// "3/26", as it is typed.
std::string CuotaStr(Cuota cuota);
// The number in two columns and the year in two digits, " 3/05": a fee in a list's column of its own, never its alias.
std::string NroYCiclo(Cuota cuota);

// The short names that the school gives to some fees ("MATR."), as last read from their table.
inline constexpr int kLargoDeAlias = 5;
extern std::map<Cuota, std::string> CtaAlias;
// Empty when the fee has none.
std::string GetAlias(Cuota cuota);

// The five columns that stand for a fee on screens and reports: its alias, or " 3/26".
std::string MCuota(Cuota cuota);

// In a student's fee codes, these characters mean a scholarship or discount. The k-th is entry k of the scholarships.
inline constexpr std::string_view CodigosDeBecas = "0123456789QRSTUVWXYZ";

}  // namespace tizaro
