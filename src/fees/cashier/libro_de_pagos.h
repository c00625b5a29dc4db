// The payments recorded in the current account over a range of dates: the collections book of one place of payment,
// by day, and the list of one family's payments, by date.
#pragma once

namespace tizaro {

void Libro_Pagos();
void Lista_Pagos();

}  // namespace tizaro
