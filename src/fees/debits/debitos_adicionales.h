// The extra amounts that some families pay through their automatic debit, on top of their fees: one data file of 300
// slots, kept on one screen and read by the debit export and by the posting of its payments.
#pragma once

#include <array>
#include <map>

#include "tables/students/familias.h"

namespace tizaro {

struct TAdicRec {
  int NFlia = 0;  // 0: a free slot, whatever its amount
  double Importe = 0;
  bool operator==(const TAdicRec&) const = default;
};

inline constexpr int MaxDebAdic = 300;
using TDebAdic = std::array<TAdicRec, MaxDebAdic>;

// A missing file is created empty; one shorter than the 300 slots reads as all free.
TDebAdic LeeAdic();
// Replaces the slots and keeps whatever the file holds beyond them.
void GrabaAdic(const TDebAdic& adicionales);

// Each family's extra amount. A family may stand in several slots, and then pays them all.
std::map<int, double> SumaAdic(const TDebAdic& adicionales);

// Who the card and the bank know as the holder of a family's debit: the father for "P", otherwise the mother.
const MadrePadreInfoTipo& TitularDelDebito(const RFliaTipo& familia);
// Whether the family pays by automatic debit.
bool TieneDebitoAuto(const RFliaTipo& familia);

// Menu command: the screen of the extra amounts.
void AmAdic();

}  // namespace tizaro
