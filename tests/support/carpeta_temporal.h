#pragma once

#include <string>
#include <string_view>

#include "platform/rutas.h"

namespace tizaro {

// An empty folder that is the start folder while this lives, and is then removed with everything in it.
class CarpetaTemporal {
 public:
  CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  ~CarpetaTemporal();

  const Ruta& Nombre() const { return ruta_; }
  Ruta operator/(const Ruta& nombre) const { return ruta_ / nombre; }

  // Writes a file, making the folders on its way.
  void Escribe(const Ruta& nombre, std::string_view bytes) const;
  // The bytes of a file that must exist.
  std::string Lee(const Ruta& nombre) const;

 private:
  Ruta anterior_ = CarpetaInicial();
  Ruta ruta_;
};

}  // namespace tizaro
