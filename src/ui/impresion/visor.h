#pragma once

#include <string_view>

#include "platform/rutas.h"

namespace tizaro {

// Shows a print file on the screen until the user leaves with ESC, or with F8 to save it as text. A file that cannot
// be read shows as empty.
void MiraFile(const Ruta& archivo, std::string_view titulo);

}  // namespace tizaro
