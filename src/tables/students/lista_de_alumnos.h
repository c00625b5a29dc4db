// A list of students in memory, to put them in an order that no index gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/students/alumno.h"

namespace tizaro {

// A name as it is compared: in capitals, with á é í ó ú and ñ as plain letters.
std::string PxSortINTL(std::string_view nombre);

struct TAlRec {
  explicit TAlRec(const TAlumno& alumno, int ciclo);

  DocTipo Doc;
  int Grado;
  int Nivel;
  int Legajo;
  int NFlia;
  std::string Nombre;  // only to sort by: the first 25 characters of its PxSortINTL
  char Sexo;
  bool Marca = false;
};

using TAlumnos = std::vector<TAlRec>;

enum OrdenDeLista {
  OA_Legajo,     // level, student number, document
  OA_ABC,        // name, then as OA_Legajo
  OA_SexABC,     // grade, boys first, then as OA_ABC
  OA_Grado,      // grade, then as OA_Legajo
  OA_GradoABC,   // grade, then as OA_ABC
  OA_Flia,       // family, document
  OA_GradoFlia,  // grade, then as OA_Flia
};

// Sorts the list, keeping once a student who is in it twice.
void Reordena(TAlumnos& alumnos, OrdenDeLista orden);

}  // namespace tizaro
