/*
 * Maps the table of payment promises and consults it to decide whether a fee may be claimed.
 */
#include "tables/students/promesas.h"

#include "tables/diseno.h"
#include "tables/students/alumno.h"

namespace tizaro {

Tabla<RPromeTipo> Prome("PROME", [](Diseno& t, RPromeTipo& r) {
  t.S("NFLIA", r.NFlia);
  t.N("DOCUMENTO", r.Doc);
  t.S("CUOTA", r.Cuota);
  t.D("FECHA", r.Fecha);
});

bool ReclamaCuota(const TAlumno& alumno, Cuota cuota, Fecha fecha, Fecha& vencimiento) {
  const auto promesa = Prome.Busca(alumno.NFlia, alumno.Doc, cuota);
  // On the promised day itself the fee can already be claimed; vencimiento changes only when the
  // answer is false.
  if (!promesa || promesa->Fecha <= fecha) return true;
  vencimiento = promesa->Fecha;
  return false;
}

}  // namespace tizaro
