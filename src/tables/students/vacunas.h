// Vacunas and ALUMVAC: the vaccines that the school follows and each student's doses.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/documento.h"
#include "util/fechas.h"
#include "util/vector.h"

namespace tizaro {

inline constexpr int MaxVacunas = 10;
// Sets both the size of Dosis and the number of DOSIS_ columns that vacunas.cpp describes, so
// changing it changes the table's layout.
inline constexpr int MaxDosis = 5;

struct TVacunasRec {
  int Numero = 0;  // 1..MaxVacunas
  std::string Descripcion;
  char Activa = ' ';

  static constexpr IndiceTipo kClave{0, &TVacunasRec::Numero};
  bool operator==(const TVacunasRec&) const = default;
};

struct RAlumVacTipo {
  DocTipo Doc;
  int Vacuna = 0;
  int Nivel = 0;
  // Indexed from 1 to MaxDosis, not from 0.
  Vector<Fecha, 1, MaxDosis> Dosis;
  char Completa = ' ';

  // A student has one row for each vaccine and level, so the same vaccine can appear again at
  // another level.
  static constexpr IndiceTipo kClave{0, &RAlumVacTipo::Doc, &RAlumVacTipo::Vacuna, &RAlumVacTipo::Nivel};
  bool operator==(const RAlumVacTipo&) const = default;
};

extern Tabla<TVacunasRec> Vacunas;
extern Tabla<RAlumVacTipo> AlumVac;

}  // namespace tizaro
