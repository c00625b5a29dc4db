// Operations: the kinds of business that a voucher records, whose settings steer the voucher entry.
#pragma once

#include <string>
#include <vector>

#include "tables/accounting/operaciones.h"

namespace tizaro {

// The highest operation, and voucher type, that a voucher can carry.
inline constexpr int kMaxOperacion = 99;
inline constexpr int kMaxTipoDeComprobante = 99;

// All the operations, as they were when it was made. A screen or report keeps one for as long as it runs.
class TOperaCol {
 public:
  TOperaCol() : operaciones_(COpera.Todos().Lista()) {}

  // One that does not exist has the number 0, no description and every setting off.
  const RCOperaTipo& GetCOpera(int numero) const;
  // Its description in the 10 columns that screens and lists give it.
  std::string Rotulo(int numero) const;
  // By number.
  const std::vector<RCOperaTipo>& Todas() const { return operaciones_; }

 private:
  std::vector<RCOperaTipo> operaciones_;
};

void AbmCOpera();

}  // namespace tizaro
