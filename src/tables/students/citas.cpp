/*
 * Declares the columns of CITAS and a second index, by date.
 */
#include "tables/students/citas.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RCitasTipo> Citas("CITAS", [](Diseno& t, RCitasTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.D("FECHA", r.Fecha);
  t.S("HORA", r.Hora);
  t.A("MEMO", 50, r.Memo);
  t.S("ESTADO", r.Estado);
  t.Indice(CitasFecha);
});

}  // namespace tizaro
