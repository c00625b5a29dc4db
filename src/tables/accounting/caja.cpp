/*
 * Lays out the cash table, with a second index by date, and adds movements to it through the
 * shared numbering helper.
 */
#include "tables/accounting/caja.h"

#include "tables/diseno.h"
#include "tables/numeracion.h"

namespace tizaro {

Tabla<RCajaTipo> Caja("CAJA", [](Diseno& t, RCajaTipo& r) {
  t.N("NRO_MOV", r.Nro_Mov);
  t.D("FECHA", r.Fecha);
  t.S("NLEG", r.NLeg);
  t.A("DETALLE", 25, r.Desc);
  t.A("ING_EGR", r.Ing_Egr);
  t.Moneda("IMPORTE", r.Importe);
  t.Indice(IdxCajaFecha);
});

// The movement is a copy, so the caller's record keeps its old Nro_Mov and only the bool comes
// back.
bool IxGrabaCaja(RCajaTipo movimiento) { return GrabaNumerado(Caja, movimiento, &RCajaTipo::Nro_Mov); }

}  // namespace tizaro
