#include "school/settings/nombres_de_codigos.h"

#include "tables/pantalla_de_parametros.h"
#include "util/globales.h"
#include "util/parametros.h"

namespace tizaro {
namespace {

// One line for each code, from 0. The names change only when this answers true.
template <class Nombres>
bool EditaNombres(PantallaDeParametros& pantalla, int primeraFila, Nombres& nombres) {
  WriteStr({2, 2}, "   Código Nro.               Descripción"_cp);
  WriteStr({2, 3}, Cadena(59, U'─'_cp));
  Nombres editados = nombres;
  Form form;
  for (int codigo = 0; Nombres::Tiene(codigo); ++codigo)
    form.Add<FStr>({7, primeraFila + codigo}, FormatStr("  %2d     ......     ", codigo), editados[codigo], 20);
  if (!pantalla.Edita(form)) return false;
  nombres = editados;
  return true;
}

}  // namespace

void AmCodigo() {
  PantallaDeParametros pantalla({9, 3, 71, 23}, " Tabla de Codigos ", 19, kPieDeParametros, EPath + "CODIGOS.DAT");
  LeeCodigo();
  if (EditaNombres(pantalla, 4, RCodigo)) GrabaCodigo();
}

void AmLuPago() {
  PantallaDeParametros pantalla({9, 5, 71, 22}, " Tabla de Lugares de Pagos ", 16, kPieDeParametros,
                                EPath + "LPAGOS.DAT");
  LeeLuPago();
  if (EditaNombres(pantalla, 5, RLuPago)) GrabaLuPago();
}

}  // namespace tizaro
