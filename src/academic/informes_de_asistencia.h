// The printed attendance of a level over a period: day by day, or summed up by grade.
#pragma once

#include <map>
#include <span>

#include "tables/academic/asistencia.h"

namespace tizaro {

// A grade's attendance over a period: the sums of its sheets, and the enrolment of the last sheet that lists it.
struct RGr_Asis_Acum {
  RGr_Asis Gr;  // sums, the enrolled counted once for every day
  int Insc_V = 0;
  int Insc_M = 0;
};

struct ResumenDeAsistencias {
  int Dias = 0;  // sheets read
  std::map<int, RGr_Asis_Acum> Grados;
};

ResumenDeAsistencias Analiza(std::span<const RAsisTipo> hojas);

void Diario_Asistencias();
void Resumen_Asistencias();

}  // namespace tizaro
