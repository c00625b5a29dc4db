/*
 * Makes a uniquely named temporary folder the program's start folder for as long as the object
 * lives, then restores the previous one and removes the folder with its contents.
 */
#include "support/carpeta_temporal.h"

#include <cerrno>
#include <cstdlib>

#include "platform/archivos.h"

namespace tizaro {

CarpetaTemporal::CarpetaTemporal() {
  std::string plantilla = std::filesystem::temp_directory_path() / "tizaro-XXXXXX";
  // mkdtemp writes the final name over the X's in the string itself.
  if (mkdtemp(plantilla.data()) == nullptr) throw ErrorArchivo(plantilla, errno);
  ruta_ = plantilla;
  FijaCarpetaInicial(ruta_);
}

CarpetaTemporal::~CarpetaTemporal() {
  FijaCarpetaInicial(anterior_);
  // The error code keeps remove_all from throwing out of a destructor.
  std::error_code ignorado;
  std::filesystem::remove_all(ruta_, ignorado);
}

void CarpetaTemporal::Escribe(const Ruta& nombre, std::string_view bytes) const {
  std::filesystem::create_directories((ruta_ / nombre).parent_path());
  Archivo(ruta_ / nombre, Archivo::Modo::Vaciado).Escribe(0, bytes);
}

std::string CarpetaTemporal::Lee(const Ruta& nombre) const {
  const Archivo archivo(ruta_ / nombre, Archivo::Modo::Lectura);
  return archivo.Lee(0, archivo.Tamano());
}

}  // namespace tizaro
