/*
 * Lays out the supplier table, keyed by number and also indexed by RSOCIAL. The text widths are
 * given here and not in the struct, so a screen that edits these fields has to keep within them.
 */
#include "tables/accounting/proveedores.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RProveTipo> Prove("PROVE", [](Diseno& t, RProveTipo& r) {
  t.EnCompras();
  t.N("NUMERO", r.Numero);
  t.A("RSOCIAL", 30, r.RSocial);
  t.A("FANTASIA", 30, r.Fantasia);
  t.A("DOMICILIO", 30, r.Domicilio);
  t.A("TE", 20, r.Te);
  t.S("CPOSTAL", r.CPostal);
  t.A("LOCALIDAD", 25, r.Localidad);
  t.A("PCIA", 15, r.Pcia);
  t.A("CUIT", 15, r.Cuit);
  t.A("IBRUTOS", 15, r.IBrutos);
  t.A("GERENTE", 30, r.Gerente);
  t.A("SUPERVISOR", 30, r.Supervisor);
  t.A("VENDEDOR", 30, r.Vendedor);
  t.A("TEVEND", 20, r.TeVend);
  t.Moneda("SALDO_INI", r.Saldo_Ini);
  t.Indice(ProveRSocial);
});

}  // namespace tizaro
