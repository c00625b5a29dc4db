// What the school requires of its students, and each student's checklist.
#pragma once

#include <vector>

#include "tables/students/requisitos.h"

namespace tizaro {

void AmRequeri();
void AbmAlumReq();

// Whether requirement `numero` of the catalogue (row n holding number n) applies, for a row of school year `ciclo`, to
// a student born on `nacimiento`. An age is the one the student has on 30 June of the current school year.
bool esValido(const std::vector<TRequeriRec>& catalogo, int numero, int ciclo, Fecha nacimiento);

}  // namespace tizaro
