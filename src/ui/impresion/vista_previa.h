// Turns what was meant for the printer into lines for the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

// In a line of the preview, this stands where bold was switched on or off.
inline constexpr char kMarcaDeNegrita = '\0';

// Line and form feeds become empty lines above their own, double width becomes spaced letters and the other printer
// codes disappear. A line keeps its first 255 bytes.
std::vector<std::string> VistaPrevia(std::string_view impreso);

}  // namespace tizaro
