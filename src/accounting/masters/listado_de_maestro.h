// What the listings of the chart of accounts, the suppliers and the bank concepts have in common.
#pragma once

#include <functional>
#include <string_view>

#include "ui/impresion/listado.h"

namespace tizaro {

// Asks for F2 in a window with this title and then for the device, and lets `cuerpo` print on sheets that begin with
// `encabezado`.
void ListaMaestro(std::string_view titulo, std::function<void(int hoja)> encabezado,
                  const std::function<void(Listado&)>& cuerpo);

}  // namespace tizaro
