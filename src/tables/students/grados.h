// GRADOS: the grades (classes) of the school.
#pragma once

#include <string>

#include "tables/tabla.h"

namespace tizaro {

struct RGradoTipo {
  int Codigo = 0;  // 1..999; the hundreds digit is the level
  std::string NroLetraTurno;
  std::string Desc;
  std::string Docente;
  double ABase = 0;  // base fee

  static constexpr IndiceTipo kClave{0, &RGradoTipo::Codigo};
  bool operator==(const RGradoTipo&) const = default;
};

extern Tabla<RGradoTipo> Grado;

}  // namespace tizaro
