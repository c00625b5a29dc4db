// CITAS: appointments with a student's parents, at most one a day.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

enum EstadoDeCita { esACumplir, esNoCumplida, esCumplida, esBorrada };

struct RCitasTipo {
  DocTipo Doc;
  FechaTipo Fecha = 0;
  int Hora = 0;      // HHMM; 0 for none
  std::string Memo;  // the reason
  int Estado = esACumplir;

  static constexpr IndiceTipo kClave{0, &RCitasTipo::Doc, &RCitasTipo::Fecha};
  bool operator==(const RCitasTipo&) const = default;
};

inline constexpr auto CitasAlumno = RCitasTipo::kClave;
inline constexpr IndiceTipo CitasFecha{1, &RCitasTipo::Fecha};

extern Tabla<RCitasTipo> Citas;

}  // namespace tizaro
