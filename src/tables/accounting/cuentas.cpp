/*
 * Lays out the chart of accounts, keyed by account number and also indexed by chart place and by
 * description. Since CODIGO is outside the key, moving an account within the chart leaves its
 * number alone.
 */
#include "tables/accounting/cuentas.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RCuentaTipo> Cuenta("CUENTAS", [](Diseno& t, RCuentaTipo& r) {
  t.EnCompras();
  t.S("LEGAJO", r.LEGAJO);
  t.N("CODIGO", r.CODIGO);
  t.A("DESCRIPCION", 30, r.DESCRIPCION);
  t.Moneda("SALDO_ANT", r.SALDO_ANT);
  t.A("IMPUTABLE", r.Imputable, 'S');
  t.A("AJUSTABLE", r.Ajustable, 'N');
  t.S("TIPO", r.TIPO);
  t.S("CIVA", r.CIVA);
  t.S("PRESUPUESTO", r.PRESUPUESTO);
  t.S("EOAF", r.EOAF);
  t.Indice(CuentaCodigo);
  t.Indice(CuentaDescripcion);
});

}  // namespace tizaro
