/*
 * Lays out the report definitions and decides which vouchers a report takes in. A voucher must
 * pass the operation test first and then the filter on its detail.
 */
#include "tables/accounting/informes.h"

#include <algorithm>

#include "tables/diseno.h"
#include "util/texto.h"

namespace tizaro {

Tabla<RInfoTipo> Info("INFORMES", [](Diseno& t, RInfoTipo& r) {
  t.EnCompras();
  t.S("NUMERO", r.NUMERO);
  t.A("TITULO", 30, r.TITULO);
  t.S("DET_RES", r.DET_RES);
  for (int i = 1; i <= kOperacionesDeInforme; ++i) t.S(Numerada("COPER_", i), r.COPER[i]);
  t.A("TODOS", r.TODOS);
  t.A("CUENTAS_1", 50, r.CUENTAS_1);
  t.A("CUENTAS_2", 50, r.CUENTAS_2);
  t.S("TIPO_FILTRO", r.TIPO_FILTRO);
  t.A("FILTRO", 30, r.FILTRO);
});

bool RInfoTipo::Incluye(std::string_view detalle, int operacion) const {
  if (!isCheck(TODOS) && std::ranges::count(COPER, operacion) == 0) return false;
  switch (TIPO_FILTRO) {
    case tfExacto: return Up_String(detalle) == Up_String(FILTRO);
    // An empty string is found in any text, so without the first test an empty filter would let
    // every detail through. With it, none passes. Case is ignored: "luz" finds "Pago de LUZ".
    case tfIncluye: return !FILTRO.empty() && Up_String(detalle).find(Up_String(FILTRO)) != std::string::npos;
    // With tfNinguno, or a number outside the enum, the operation alone decides.
    default: return true;
  }
}

}  // namespace tizaro
