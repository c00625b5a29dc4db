#pragma once

#include "ui/arbol_de_menu.h"

namespace tizaro {

// The menu of a new installation. The digits of a command's code are the keys that reach it from the bar.
ArbolDeMenu MenuInicial();

}  // namespace tizaro
