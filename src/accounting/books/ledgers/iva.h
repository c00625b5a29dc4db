#pragma once

namespace tizaro {

// The purchases VAT journal: one line per voucher whose type affects VAT, its amounts in six columns, with totals
// carried from sheet to sheet of a bound book.
void LibroIVA();

}  // namespace tizaro
