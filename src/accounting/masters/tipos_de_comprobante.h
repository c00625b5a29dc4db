// Voucher types: invoice, receipt, credit note...
#pragma once

#include <cstdint>
#include <string>

namespace tizaro {

// How reports and messages name a voucher, in 26 columns: "FACTURA A    0003-00000015". A missing type reads "ERROR".
std::string MCpro(int tipo, int64_t numero);
// The same with the type's short name, in 21 columns: "FC A    0003-00000015".
std::string MCpro2(int tipo, int64_t numero);

void AbmCpro();

}  // namespace tizaro
