// Lists of ranges as the office types them: "1..5,8".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

// Both ends are included. A range typed backwards stays so, and holds nothing.
struct TRango {
  int64_t Min = 0;
  int64_t Max = 0;
  bool operator==(const TRango&) const = default;
};

class TRangoCol {
 public:
  TRangoCol() = default;
  // The ranges of a text that a field has already accepted.
  explicit TRangoCol(std::string_view texto) { SetRangoStr(texto); }

  // Appends the ranges of a text. On a fault, answers how many characters come before it.
  std::optional<int> SetRangoStr(std::string_view texto, bool permiteRango = true);
  std::string GetRangoStr() const;
  bool EnRango(int64_t numero) const;

  const std::vector<TRango>& Rangos() const { return rangos_; }

 private:
  std::vector<TRango> rangos_;
};

// The grammar that lists of numbers and lists of fees share. The two ends of a range are made of `simbolos`; `toma`
// gets those of each range (the same text twice for a single value) and may refuse them. On a fault, answers how many
// characters come before it.
std::optional<int> RecorreRangos(std::string_view texto, std::string_view simbolos, bool permiteRango,
                                 const std::function<bool(std::string_view desde, std::string_view hasta)>& toma);

}  // namespace tizaro
