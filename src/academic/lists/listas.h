// The printed lists and labels of students and families.
#pragma once

#include "tables/students/alumnos.h"

namespace tizaro {

// Every student of the year, by name (AlumnoNombre) or by family (AlumnoFlia).
void ListaAlumnos1(ListAlumnoTipo orden);
// The students of one grade.
void ListaAlumnos3();

// One sheet of data for each family of a range.
void ListaFlia();
// The mothers by name, with their family numbers.
void ListaMadres();

// Labels of the attending students of a level and a range of grades.
void Etiq_Alumno();

}  // namespace tizaro
