// The school year that this workstation works in.
#pragma once

namespace tizaro {

// Lets the user choose another, which holds at once.
void Set_CLectivo();

// Makes the stored year the current one and shows it on the top line. With none stored it is the calendar year.
void Muestra_CLectivo();

}  // namespace tizaro
