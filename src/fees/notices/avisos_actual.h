#pragma once

namespace tizaro {

// Prints the due-date notices of a range of families.
void Avisos_Actual();

}  // namespace tizaro
