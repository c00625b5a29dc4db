#pragma once

namespace tizaro {

// The bank book of one bank account by accreditation date, with the balance at the end of each day.
void LibroBanco();
// The balance of every bank account at a date.
void SaldoBanco();

}  // namespace tizaro
