#include "tables/fees/documentos.h"

#include <algorithm>

#include "tables/diseno.h"
#include "tables/numeracion.h"

namespace tizaro {

Tabla<RFCCTipo> FCC("FCTACTE", [](Diseno& t, RFCCTipo& r) {
  t.N("RECNRO", r.RECNRO);
  t.S("TIPO", r.TIPO);
  t.D("FEMISION", r.FEMISION);
  t.D("FACREDITACION", r.FACREDITACION);
  t.S("FLIA", r.FLIA);
  t.N("COMPNRO", r.COMPNRO);
  t.Moneda("IMPORTE", r.IMPORTE);
  t.S("ESTADO", r.ESTADO);
  t.Indice(IdxFCCFlia);
  t.Indice(IdxFCCFecha);
  t.Indice(IdxFCCCompNro);
});

bool IxGrabaFCC(RFCCTipo& fila) { return GrabaNumerado(FCC, fila, &RFCCTipo::RECNRO); }

std::vector<RFCCTipo> DocumentosDeFamilia(int familia) {
  std::vector<RFCCTipo> filas = FCC.Por(IdxFCCFlia).Con(familia).Lista();
  std::ranges::stable_sort(filas, {}, &RFCCTipo::FACREDITACION);
  return filas;
}

std::string_view TipoFCCStr(int tipo) {
  return tipo == tfDocumento ? "DOCUMENTO " : tipo == tfPago ? "PAGO      " : "";
}

}  // namespace tizaro
