// ASISTE: one attendance sheet for each level and day.
#pragma once

#include "tables/tabla.h"
#include "util/fechas.h"
#include "util/vector.h"

namespace tizaro {

inline constexpr int MaxGrados = 30;

// Boys (V) and girls (M) of one grade, enrolled and present.
struct RGr_Asis {
  int Grado = 0;  // 0 in an empty line
  int V_Ins = 0;
  int M_Ins = 0;
  int V_Pres = 0;
  int M_Pres = 0;

  bool operator==(const RGr_Asis&) const = default;
};

struct RAsisTipo {
  int Nivel = 0;
  FechaTipo Fecha = 0;
  Vector<RGr_Asis, 1, MaxGrados> Grados;

  static constexpr IndiceTipo kClave{0, &RAsisTipo::Nivel, &RAsisTipo::Fecha};
  bool operator==(const RAsisTipo&) const = default;
};

extern Tabla<RAsisTipo> Asis;

}  // namespace tizaro
