// Questions on the standard input, for a program that does not take over the screen.
#pragma once

#include <string>
#include <string_view>

namespace tizaro {

bool EntradaEsTerminal();

enum class Eco { kVisible, kOculto };

// One line, in UTF-8; empty at the end of the input. The question is shown only to someone at a terminal.
std::string PideLinea(std::string_view pregunta, Eco eco = Eco::kVisible);

}  // namespace tizaro
