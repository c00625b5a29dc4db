/*
 * Maps the requirements and the students' compliance rows to their tables, and decides from a
 * requirement's type whether it is due.
 */
#include "tables/students/requisitos.h"

#include "tables/diseno.h"
#include "util/cuota.h"

namespace tizaro {

Tabla<TRequeriRec> Requeri("REQUERI", [](Diseno& t, TRequeriRec& r) {
  t.S("NUMERO", r.Numero);
  t.A("DESCRIPCION", 20, r.Descripcion);
  t.S("TIPO", r.Tipo);
  t.S("EDAD", r.Edad);
});

Tabla<RAlumReqTipo> AlumReq("AlumReq", [](Diseno& t, RAlumReqTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.S("REQNRO", r.ReqNro);
  t.S("CICLO", r.Ciclo);
  t.A("COMPLETO", r.Completo, 'N');
  t.D("FECHA", r.Fecha);
});

bool RequisitoValido(const TRequeriRec& requisito, int ciclo, Fecha nacimiento, int cicloActual) {
  switch (requisito.Tipo) {
    case rqUnico: return true;
    case rqAnual: return ciclo == cicloActual;
    // The row's own ciclo plays no part here; only a yearly requirement looks at it.
    case rqEdad: return Edad(nacimiento, PutAMD(AnioDe(cicloActual), 6, 30)) >= requisito.Edad;
    // A Tipo of 0, as in a fresh record, is never due.
    default: return false;
  }
}

}  // namespace tizaro
