/*
 * Turns a voucher's type and number into the text that reports show, and edits the table of types.
 * Both public names go through Nombra and differ only in the description they pick and its width.
 */
#include "accounting/masters/tipos_de_comprobante.h"

#include "accounting/masters/campos.h"
#include "shapes/abm.h"

namespace tizaro {
namespace {

// The number holds the point of sale above its last eight digits: 300000015 divides into 3 and 15
// and prints as 0003-00000015. The suffix takes 14 columns, which with 12 or 7 for the name gives
// 26 or 21.
std::string Nombra(int tipo, int64_t numero, std::string RCproTipo::*nombre, int largo) {
  constexpr int64_t kNumerosPorPuntoDeVenta = 100'000'000;
  const auto guardado = Cpro.Busca(tipo);
  return UsingS(guardado ? *guardado.*nombre : "ERROR", largo) +
         FormatStr(" %04d-%08d", numero / kNumerosPorPuntoDeVenta, numero % kNumerosPorPuntoDeVenta);
}

}  // namespace

std::string MCpro(int tipo, int64_t numero) { return Nombra(tipo, numero, &RCproTipo::Descripcion, 12); }

std::string MCpro2(int tipo, int64_t numero) { return Nombra(tipo, numero, &RCproTipo::Descripcion2, 7); }

void AbmCpro() {
  Abm<RCproTipo> abm(Cpro, {.ventana = {9, 10, 71, 22}, .titulo = " A,B,M de Comprobantes ", .filaDelPie = 10});
  abm.PreguntaDeBorrado = [](const RCproTipo& r) { return "Confirma el borrado del registro " + r.Descripcion; };

  RCproTipo& r = abm.Registro();
  abm.Clave().Add<TCpro>({2, 2}, " Número                : "_cp, r.Numero, 1, 999);
  abm.Datos().Add<FStr>({2, 4}, " Descripción           : "_cp, r.Descripcion, 15);
  abm.Datos().Add<FStr>({2, 5}, " Descripción Libro IVA : "_cp, r.Descripcion2, 7);
  abm.Datos().Add<TCheck>({3, 7}, " Afecta I.V.A.", r.Afecta_Iva);
  abm.Run();
}

}  // namespace tizaro
