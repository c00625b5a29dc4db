// Bank concepts: what a movement on a bank account is, and when the bank credits it.
#pragma once

#include <map>

#include "tables/accounting/bancos.h"
#include "util/fechas.h"

namespace tizaro {

inline constexpr int kMaxConcepto = 999;

// Whether a voucher line's Tipo is the number of a bank concept.
constexpr bool EsConcepto(int tipo) { return tipo >= 1 && tipo <= kMaxConcepto; }

// The day a movement is credited under a term other than FA_Manual: so many calendar days on, and off the weekend.
Fecha FechaDeAcreditacion(Fecha movimiento, int plazo);

// The concepts that a report has met so far, each read once.
class TBCodiCol {
 public:
  // For a voucher line's Tipo. A concept that has since been deleted counts as a deposit.
  bool esDeposito(int tipo);

 private:
  std::map<int, RBCodiTipo> conceptos_;
};

void AbmBCodi();
void ListaBCodi();

}  // namespace tizaro
