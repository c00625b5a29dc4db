#pragma once

namespace tizaro {

// The window in which the user marks families for a report. Enter turns a family's Marca over and stores it at once;
// F2 or ESC closes the window. The report then takes the families whose mark passes isCheck.
void MarcaFlia();

}  // namespace tizaro
