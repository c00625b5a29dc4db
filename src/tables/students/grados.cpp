/*
 * Declares the columns of GRADOS, where each class is stored with its base fee.
 */
#include "tables/students/grados.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RGradoTipo> Grado("GRADOS", [](Diseno& t, RGradoTipo& r) {
  t.S("CODIGO", r.Codigo);
  t.A("NROLETRATURNO", 15, r.NroLetraTurno);
  t.A("DESCRIPCION", 15, r.Desc);
  t.A("DOCENTE", 15, r.Docente);
  t.N("ABASE", r.ABase);
});

}  // namespace tizaro
