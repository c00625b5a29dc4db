// What the program shows before the menu, and after it.
#pragma once

namespace tizaro {

// The desktop with its two bars, the title, and the confirmation of the date.
void Saluda();

// Blanks the screen, now and then with a farewell.
void Despide();

}  // namespace tizaro
