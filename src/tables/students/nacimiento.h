// Date and place of birth, as students, parents and teachers have them.
#pragma once

#include <string>

#include "util/fechas.h"

namespace tizaro {

struct NacimientoTipo {
  FechaTipo Fecha = 0;
  std::string Ciudad;
  std::string Pcia;
  std::string Pais;

  bool operator==(const NacimientoTipo&) const = default;
};

}  // namespace tizaro
