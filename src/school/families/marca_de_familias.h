#pragma once

#include "ui/forms/form.h"

namespace tizaro {

// The window in which the user marks families for a report. Enter turns a family's Marca over and stores it at once;
// F2 or ESC closes the window. The report then takes the families whose mark passes isCheck.
void MarcaFlia();

// Runs a report's parameters until F2 (true) or ESC (false). F7 opens the marking window and then ticks `filtro`, which
// the user may still untick.
bool PideConMarcas(Form& form, bool& filtro);

}  // namespace tizaro
