#pragma once

namespace tizaro {

// The income book of fee payments, with its total carried from page to page, in three layouts: every payment by
// date on 96 columns; by date and receipt on 132 columns with the scholarship; and a range of receipts on 132
// columns, where every number that no payment carries shows as cancelled.
void Libro_IVA3118();
void Libro_IVA3419();
void Libro_IVA3419bis();

}  // namespace tizaro
