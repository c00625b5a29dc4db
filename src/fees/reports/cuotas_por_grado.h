// What the reports that judge each fee of each student ask for: a run of fees of one school year and a range of grades.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/students/alumno.h"
#include "util/cuota.h"
#include "workstation/globales.h"

namespace tizaro {

struct ParametrosDeCuotas {
  Cuota DCuota = Cuota::DelCiclo(0, Ciclo_Actual);
  Cuota HCuota = Cuota::DelCiclo(11, Ciclo_Actual);
  int DGrado = 0;
  int HGrado = 999;
  bool ListaDeudores = false;  // the rating includes students who owe
};

struct FormaDeCuotas {
  bool conDeudores = false;  // offers ListaDeudores
  // Why two fees of different school years are refused.
  std::function<void()> avisaCiclos;
};

// The form on the open window: true for F2 with both fees of one school year, false for ESC.
bool InParametros(ParametrosDeCuotas& parametros, const FormaDeCuotas& forma);

// A student who has a level this school year, in a grade of the range.
bool EnGrados(const TAlumno& alumno, const ParametrosDeCuotas& parametros);

// The fees by number from the first to the last, in the first one's year.
std::vector<Cuota> CuotasPedidas(const ParametrosDeCuotas& parametros);

// The beginning of each student's line of a grid: the family's number on the family's first line only, then level,
// student number and name, with blanks up to `ancho` columns so that what follows stands under its heading.
// The grids' cells begin in this column with that of fee 0.
inline constexpr int kColumnaDeCuotaCero = 44;

class ComienzoDeRenglon {
 public:
  std::string operator()(const TAlumno& alumno, int ancho);

 private:
  int familia_ = -1;
};

// What a last code without a grade stands for in the heading.
enum class HastaSinGrado { ElSiguiente, ElUltimo };

// The heading's name for the grades: every grade, one, or from one to another. A first code without a grade stands for
// the next grade that exists, and the last code as asked; the last grade when there is none.
std::string DHGradoStr(int desde, int hasta, HastaSinGrado sinGrado = HastaSinGrado::ElSiguiente);

}  // namespace tizaro
