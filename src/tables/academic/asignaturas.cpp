/*
 * Binds the columns of three academic tables to their record fields. In each one the key's fields
 * come first, in the order of kClave.
 */
#include "tables/academic/asignaturas.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RAnosTipo> Anos("ANOS", [](Diseno& t, RAnosTipo& r) {
  t.S("CICLO", r.CICLO);
  t.S("NUMERO", r.NUMERO);
  t.A("DESCRIPCION", 15, r.DESCRIPCION);
  t.A("ANALITICO", 15, r.ANALITICO);
  t.D("FFIN_CICLO", r.FFIN_CICLO);
});

Tabla<RAsigTipo> Asig("ASIG", [](Diseno& t, RAsigTipo& r) {
  t.S("CICLO", r.CICLO);
  t.S("ANO", r.ANO);
  t.S("NUMERO", r.NUMERO);
  t.A("DESCRIPCION", 25, r.DESCRIPCION);
});

// ASIGNATURA stands before ANO, unlike in the struct, because it belongs to the key and ANO does
// not.
Tabla<RAnaliTipo> Anali("ANALITIC", [](Diseno& t, RAnaliTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.S("CICLO", r.Ciclo);
  t.S("ASIGNATURA", r.Asignatura);
  t.S("ANO", r.Ano);
  t.S("CONDICION", r.Condicion);
  t.D("FECHA_APROB", r.Fecha_Aprob);
  t.N("CALIF", r.Calif);
  t.S("ESTADO", r.Estado);
  t.A("EXTRA", 60, r.Extra);
});

}  // namespace tizaro
