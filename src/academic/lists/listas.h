// The printed lists and labels of students and families.
#pragma once

#include <string>
#include <string_view>

#include "tables/students/alumnos.h"

namespace tizaro {

// Every student of the year, by name (AlumnoNombre) or by family (AlumnoFlia).
void ListaAlumnos1(ListAlumnoTipo orden);
enum FiltroDeLista { LF_Nivel, LF_Grado };
// The students of a level or of a range of grades, with the columns and the data asked for.
void ListaAlumnos2(FiltroDeLista filtro);
// The students of one grade.
void ListaAlumnos3();

// One sheet of data for each family of a range.
void ListaFlia();
// The mothers by name, with their family numbers.
void ListaMadres();

// The birthdays of a day-and-month range, of the students of a level and of their parents.
void ListaCumpleanos();
// Whether a birthday falls in the range; the year plays no part.
bool Cumple(Fecha nacimiento, Fecha desde, Fecha hasta);
// A month and day, MMDD, as DD/MM.
std::string MCumple(int mesYDia);

// The official register of a level's enrolment.
void Registro_Alumnos();
// " " for no country, "A" for Argentina, "E" for any other.
std::string Nacionalidad(std::string_view pais);

// The students grouped by family, with as much of the parents as asked for.
void Lista_Familias();
// No such family, or no parent with both a name and an address.
bool Flia_Datos_Incompletos(int familia);

// The unpaid fees and the promises of a range of families, with their notes when asked for.
void ListaProme();
// The appointments with the parents of a level's students between two dates, by date.
void ListaCitas();

// Labels of the attending students of a level and a range of grades.
void Etiq_Alumno();

// Labels addressed to the families of the students chosen, which the user confirms one by one.
void Etiq_Flia();

}  // namespace tizaro
