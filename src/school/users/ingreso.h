// Logging in, and changing one's own password.
#pragma once

#include "ui/arbol_de_menu.h"

namespace tizaro {

// Asks for a code and a password until they are right, and gives the menu that user's rights. False after ESC.
bool GetUsuario(TMenu& menu);

void CambiaClave();

}  // namespace tizaro
