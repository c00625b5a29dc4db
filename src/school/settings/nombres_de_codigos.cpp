#include "school/settings/nombres_de_codigos.h"

#include <utility>

#include "shapes/pantalla_de_parametros.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// One line for each code, from 0. The names change only when `graba` has stored them.
template <class Nombres>
void EditaNombres(PantallaDeParametros& pantalla, int primeraFila, Nombres& nombres, void (*graba)()) {
  WriteStr({2, 2}, "   Código Nro.               Descripción"_cp);
  WriteStr({2, 3}, Cadena(59, U'─'_cp));
  Nombres editados = nombres;
  Form form;
  for (int codigo = 0; Nombres::Tiene(codigo); ++codigo)
    form.Add<FStr>({7, primeraFila + codigo}, FormatStr("  %2d     ......     ", codigo), editados[codigo], 20);
  pantalla.Edita(form, [&] {
    const Nombres anteriores = std::exchange(nombres, editados);
    try {
      graba();
    } catch (...) {
      nombres = anteriores;
      throw;
    }
    return true;
  });
}

}  // namespace

void AmCodigo() {
  PantallaDeParametros pantalla({9, 3, 71, 23}, " Tabla de Codigos ", 19, kPieDeParametros, EPath + "CODIGOS.DAT");
  LeeCodigo();
  EditaNombres(pantalla, 4, RCodigo, GrabaCodigo);
}

void AmLuPago() {
  PantallaDeParametros pantalla({9, 5, 71, 22}, " Tabla de Lugares de Pagos ", 16, kPieDeParametros,
                                EPath + "LPAGOS.DAT");
  LeeLuPago();
  EditaNombres(pantalla, 5, RLuPago, GrabaLuPago);
}

}  // namespace tizaro
