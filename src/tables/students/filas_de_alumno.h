// ALUMNO, ALUMCL and ALUMDAT: the three tables that hold a student. Everyone else goes through Alumno (alumnos.h).
#pragma once

#include "tables/students/alumno.h"
#include "tables/tabla.h"

namespace tizaro {

struct RAlumClTipo {
  DocTipo Doc;
  int Anio = 0;
  int Nivel = 0;
  int Legajo = 0;
  int Grado = 0;
  Vector<std::string, 0, kMaxNroCuota> Codigo;

  static constexpr IndiceTipo kClave{0, &RAlumClTipo::Doc, &RAlumClTipo::Anio};
  bool operator==(const RAlumClTipo&) const = default;
};

inline constexpr IndiceTipo AlumHNombre{1, &TAlumno::Nombre};  // by its first 15 characters
inline constexpr IndiceTipo AlumHFlia{2, &TAlumno::NFlia};
inline constexpr IndiceTipo AlumClNivLeg{1, &RAlumClTipo::Anio, &RAlumClTipo::Nivel, &RAlumClTipo::Legajo};
inline constexpr IndiceTipo AlumClGrLeg{2, &RAlumClTipo::Anio, &RAlumClTipo::Grado, &RAlumClTipo::Legajo};

// Each of these two reads and writes only its own members of the student.
extern Tabla<TAlumno> AlumH;
extern Tabla<TAlumno> AlumDat;
extern Tabla<RAlumClTipo> AlumCl;

}  // namespace tizaro
