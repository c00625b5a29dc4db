/*
 * Binds the four tables of a voucher to their records, each marked with EnCompras. CODIGO leads
 * every key, so a voucher's header, lines, due dates and occasional supplier are found from the
 * same number. The extra indexes serve searches that start from something else, such as an account
 * or a date.
 */
#include "tables/accounting/comprobantes.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RCHTipo> CH("HEADER", [](Diseno& t, RCHTipo& r) {
  t.EnCompras();
  t.N("CODIGO", r.Codigo);
  t.S("OPERACION", r.Operacion);
  t.S("PROVEEDOR", r.Proveedor);
  t.D("FECHA", r.Fecha);
  t.S("TIPO", r.Tipo);
  t.N("NUMERO", r.Numero);
  t.A("DETALLE", 30, r.Detalle);
  t.S("ESTADO", r.Estado);
  t.Indice(IdxCHOper);
  t.Indice(IdxCHProve);
  t.Indice(IdxCHFecha);
});

Tabla<RCMovTipo> CMov("CONTAB", [](Diseno& t, RCMovTipo& r) {
  t.EnCompras();
  t.N("CODIGO", r.Codigo);
  t.S("MOVIMIENTO", r.Movimiento);
  t.S("LEGAJO", r.Legajo);
  t.S("TIPO", r.Tipo);
  t.D("FECHA", r.Fecha);
  t.S("BANCO_CHEQ", r.Banco_Cheq);
  t.N("CHEQUE", r.Cheque);
  t.D("ACREDITACION", r.Acreditacion);
  t.Moneda("IMPORTE", r.Importe);
  // An account's lines can be walked by voucher date or by crediting date; the last two indexes do
  // the same across accounts.
  t.Indice(IdxCMovLeg);
  t.Indice(IdxCMovAcred);
  t.Indice(IdxCMovChDif);
  t.Indice(IdxCMovFecha);
});

Tabla<RCDVtoTipo> CDVto("DVTOS", [](Diseno& t, RCDVtoTipo& r) {
  t.EnCompras();
  t.N("CODIGO", r.Codigo);
  t.D("FECHA", r.Fecha);
  t.Moneda("IMPORTE", r.Importe);
  t.Moneda("PAGO", r.Pago);
  t.S("ESTADO", r.Estado);
  // The state comes before the date, which keeps the unpaid due dates together in date order.
  t.Indice(IdxCDVtoEst);
});

Tabla<RProVsTipo> ProVs("PROVEVS", [](Diseno& t, RProVsTipo& r) {
  t.EnCompras();
  t.N("CODIGO", r.Codigo);
  t.A("RSOCIAL", 30, r.RSocial);
  t.A("CUIT", 15, r.Cuit);
});

}  // namespace tizaro
