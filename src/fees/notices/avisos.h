// The due-date notices: for each family, the fees its students are about to pay, those they still owe (updated to a
// later fee's value and with arrears if so asked) and those that a payment promise has put off.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fees/calc/rango_de_cuotas.h"
#include "fees/calc/tarifario.h"
#include "tables/students/alumno.h"
#include "tables/students/familias.h"
#include "util/cuota.h"
#include "util/fechas.h"

namespace tizaro {

struct ParametrosDeAviso {
  int DFlia = 1;
  int HFlia = 9999;
  RangoCs ARCuota;  // the fees to announce
  char Reclama = 'N';
  RangoCs DRCuota;  // the owed fees to claim
  char C_Posp = 'S';
  char Actual = 'N';  // update owed fees to the value of AValor
  Cuota AValor;
  char Recargo = 'N';  // arrears interest on owed fees
  double IntDiario = 0;
  char Manda = 'A';        // to the students or to the family
  std::string ARCuotaStr;  // the announced fees as typed
};

enum CodigoDeItem { ciNormal = 0, ciAdeudada = 1, ciPospuesta = 2 };

// One line of a notice.
struct ItemDeAviso {
  int Codigo = ciNormal;
  int Niv = 0;  // the student's level, number and grade in the current school year
  int Leg = 0;
  int Grd = 0;
  DocTipo Doc;  // tells apart students without level and number
  std::string Nombre;
  CuotaTipo Cuota;
  double Importe = 0;   // the balance
  double Actual = 0;    // the update to the later value
  double RecxMora = 0;  // the arrears, or for a fee to announce the discount for paying on time
  double Total = 0;
  std::string FVto_Str;  // the due date, or the promised one
};

// Every entry a student adds to the family's notice, in the order collected. `vencimiento` is the notice's due date,
// which arrears run to. A fee to announce is not also claimed as owed.
std::vector<ItemDeAviso> ItemsDeAlumno(Tarifario& tarifario, const TAlumno& alumno, const ParametrosDeAviso& parametros,
                                       Fecha vencimiento, Fecha hoy);

// One family's notice as it is collected.
struct AvisoDeFamilia {
  int numero = 0;
  std::optional<RFliaTipo> familia;  // none when it has no record
  TAlumno cabeza;                    // named in the heading: the first one still at school
  std::vector<ItemDeAviso> items;
};

// Walks the students of the families in range, in family order, and hands each family that has entries to `imprime`.
// `sigue` is asked at each student; false ends the walk, and the answer is then false.
bool RecorreAvisos(const ParametrosDeAviso& parametros, Fecha vencimiento, Fecha hoy,
                   const std::function<bool()>& sigue, const std::function<void(AvisoDeFamilia&)>& imprime);

// The notes that the office writes in "Avisos.txt" for the foot of the notices.
std::vector<std::string> LeeNotas();

// By kind, then level downwards, grade and fee; entries alike keep the order in which they were collected.
void OrdenaItem(std::vector<ItemDeAviso>& items);

}  // namespace tizaro
