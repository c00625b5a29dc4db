// How much of chosen fees was collected day by day over a range of dates, written for a spreadsheet as
// "Exporta.prn" in the data folder: one line a day, one column a fee.
#pragma once

namespace tizaro {

void St_Cobros();

}  // namespace tizaro
