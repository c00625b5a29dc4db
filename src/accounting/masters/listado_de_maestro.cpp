/*
 * Runs the steps before a listing in order, confirmation and then printer, and returns without
 * calling the body if either one is refused.
 */
#include "accounting/masters/listado_de_maestro.h"

#include <utility>

namespace tizaro {

void ListaMaestro(std::string_view titulo, std::function<void(int)> encabezado,
                  const std::function<void(Listado&)>& cuerpo) {
  const Ventana ventana({9, 17, 71, 21}, titulo);
  if (!ConfirmaListado({.x = 12, .y = 2, .separacion = 9})) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  Listado listado({.lineas = 62, .encabezado = std::move(encabezado)});
  cuerpo(listado);
}

}  // namespace tizaro
