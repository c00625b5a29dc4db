// PROME: the dates by which families promised to pay a fee.
#pragma once

#include <optional>

#include "tables/tabla.h"
#include "util/cuota.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

struct TAlumno;

struct RPromeTipo {
  int NFlia = 0;
  DocTipo Doc;
  CuotaTipo Cuota;
  FechaTipo Fecha = 0;

  static constexpr IndiceTipo kClave{0, &RPromeTipo::NFlia, &RPromeTipo::Doc, &RPromeTipo::Cuota};
  bool operator==(const RPromeTipo&) const = default;
};

extern Tabla<RPromeTipo> Prome;

// Whether the fee may be claimed on that date. It may not while a promise is running, and `vencimiento` then becomes
// the promised date.
bool ReclamaCuota(const TAlumno& alumno, Cuota cuota, Fecha fecha, Fecha& vencimiento);

}  // namespace tizaro
