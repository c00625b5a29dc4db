/*
 * Binds the kinds of voucher and the voucher types to their columns, both marked with EnCompras.
 */
#include "tables/accounting/operaciones.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RCOperaTipo> COpera("COPERA", [](Diseno& t, RCOperaTipo& r) {
  t.EnCompras();
  t.S("NUMERO", r.NUMERO);
  t.A("DESCRIPCION", 20, r.DESCRIPCION);
  // ING_EGR, MODO_BANCO and MODO_VALORES store enum numbers, which must therefore keep their
  // values. In ING_EGR 0 means neither direction, since coIngreso starts at 1.
  t.S("ING_EGR", r.ING_EGR);
  t.S("MODO_BANCO", r.MODO_BANCO);
  t.S("MODO_VALORES", r.MODO_VALORES);
  t.A("PROVE_CLI", r.PROVE_CLI, 'N');
  t.A("CTACTE", r.CTACTE, 'N');
  t.A("VENCIMIENTOS", r.VENCIMIENTOS, 'N');
  t.S("CIERRE", r.CIERRE);
});

Tabla<RCproTipo> Cpro("TCOMPROS", [](Diseno& t, RCproTipo& r) {
  t.EnCompras();
  t.S("NUMERO", r.Numero);
  t.A("DESCRIPCION", 15, r.Descripcion);
  t.A("DESCRIPCION2", 7, r.Descripcion2);
  t.A("AFECTA_IVA", r.Afecta_Iva, 'N');
});

}  // namespace tizaro
