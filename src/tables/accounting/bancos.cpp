/*
 * Binds banks and bank concepts to their columns, both marked with EnCompras.
 */
#include "tables/accounting/bancos.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RBancoTipo> Banco("BANCOS", [](Diseno& t, RBancoTipo& r) {
  t.EnCompras();
  t.S("NUMERO", r.NUMERO);
  t.A("NOMBRE", 30, r.NOMBRE);
});

Tabla<RBCodiTipo> BCodi("BCOCODI", [](Diseno& t, RBCodiTipo& r) {
  t.EnCompras();
  t.S("NUMERO", r.Numero);
  t.A("DESCRIPCION", 15, r.Descripcion);
  // CHDEP, DEBE_HABER and FACREDITACION hold the enums' numbers, so reordering an enum would
  // change what stored rows mean.
  t.S("CHDEP", r.ChDep);
  t.S("DEBE_HABER", r.Debe_Haber);
  t.S("FACREDITACION", r.FAcreditacion);
});

}  // namespace tizaro
