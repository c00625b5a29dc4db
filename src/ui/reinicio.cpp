/*
 * Returns the interface to its starting state by calling each part's own reset.
 */
#include "ui/reinicio.h"

#include "ui/impresion/listado.h"
#include "ui/protector.h"
#include "ui/teclas.h"

namespace tizaro {

void ReiniciaInterfaz() {
  OlvidaImpresion();
  OlvidaVentanas();
  DescartaPendientes();
  FijaProtector({});
  FijaNombreDelTitulo("");
}

}  // namespace tizaro
