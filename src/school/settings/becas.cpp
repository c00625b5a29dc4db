/*
 * Edits the percentage and description of each grant or discount, one entry for each letter of
 * CodigosDeBecas. The fields change a copy in memory, which GrabaBeca stores when the screen
 * saves.
 */
#include "school/settings/becas.h"

#include "shapes/pantalla_de_parametros.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {

void AmBeca() {
  constexpr int kPorColumna = 10;
  PantallaDeParametros pantalla({9, 5, 71, 22}, " Tabla de Becas/Descuentos ", 16, kPieDeParametros,
                                EPath + "BECAS.DAT");
  WriteStr({2, 2}, "Cód Beca/Desc.  Descripción  │ Cód Beca/Desc.  Descripción"_cp);
  Regla(3);
  RBecaTipo becas = LeeBeca();
  Form form;
  for (int i = 0; i < Largo(CodigosDeBecas); ++i) {
    const bool izquierda = i < kPorColumna;
    const int fila = 5 + i % kPorColumna;
    // FBecas is used from 1 and the letters from 0, so the first letter goes with FBecas[1].
    Beca& beca = becas.FBecas[i + 1];
    form.Add<FReal>({izquierda ? 3 : 31, fila}, FormatStr(izquierda ? "%c: " : "│  %c: "_cp, CodigosDeBecas[i]),
                    beca.Porc, 6, 2);
    form.Add<FStr>({izquierda ? 15 : 45, fila}, "%  ", beca.Desc, 10);
  }
  pantalla.Edita(form, [&] {
    GrabaBeca(becas);
    return true;
  });
}

}  // namespace tizaro
