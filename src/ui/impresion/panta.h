#pragma once

#include <string_view>

#include "platform/imagen.h"

namespace tizaro {

// Lets the user choose from the list in the file `nombre` + ".for": a title line, then a choice or a "--" separator on
// each line. Answers the choice's number, from 1, or 0 for ESC. A missing file is an ErrorArchivo.
int panta(Punto esquina, std::string_view nombre);

}  // namespace tizaro
