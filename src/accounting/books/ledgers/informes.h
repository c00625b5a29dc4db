#pragma once

namespace tizaro {

// Runs one of the reports that the office has defined, over a period: the sums of each account, or the vouchers line by
// line with their totals carried from sheet to sheet.
void Informes();

}  // namespace tizaro
