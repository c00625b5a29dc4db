#include "util/registro.h"

namespace tizaro {

std::string LeeOCrea(std::string_view archivo, std::string_view inicial) {
  const Ruta ruta = RutaReal(archivo);
  if (std::optional<std::string> bytes = LeeArchivo(ruta)) return *std::move(bytes);
  // This mode keeps whatever another workstation has just put there. A file that starts empty needs no write, so
  // reading it works on a full disk too.
  Archivo creado(ruta, Archivo::Modo::Escritura);
  if (creado.Tamano() == 0 && !inicial.empty()) creado.Escribe(0, inicial);
  return creado.Lee(0, creado.Tamano());
}

}  // namespace tizaro
