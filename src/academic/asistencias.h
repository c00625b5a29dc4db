// The daily attendance sheets of each level: the boys and girls enrolled and present in every grade.
#pragma once

#include <optional>

#include "tables/academic/asistencia.h"

namespace tizaro {

// The grades of a level with the students enrolled on that day of the current school year, in ascending grade code
// and with nobody present yet. Grades beyond the sheet's thirtieth are left out.
RAsisTipo CargaInscriptos(int nivel, Fecha fecha);

// A new sheet starts from the level's sheet before it, with nobody present, or else from a recount.
RAsisTipo HojaNueva(int nivel, Fecha fecha);

void AbmAsistencias();

}  // namespace tizaro
