#pragma once

#include <string_view>

namespace tizaro {

// The whole program, in the start folder and on the current terminal, from start-up until the user leaves.
// `opciones` is the first parameter of the command line. What keeps it from going on is an ErrorFatal.
void Tizaro(std::string_view opciones = "");

}  // namespace tizaro
