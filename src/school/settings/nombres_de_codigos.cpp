/*
 * Shows a numbered list of names for editing; both screens run through EditaNombres and differ in
 * title, size, first row and the pair of functions that load and store the list.
 */
#include "school/settings/nombres_de_codigos.h"

#include "shapes/pantalla_de_parametros.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// One line for each code, from 0, stored with `graba`.
template <class Nombres>
void EditaNombres(PantallaDeParametros& pantalla, int primeraFila, Nombres nombres, void (*graba)(const Nombres&)) {
  WriteStr({2, 2}, "   Código Nro.               Descripción"_cp);
  WriteStr({2, 3}, Cadena(59, U'─'_cp));
  Form form;
  for (int codigo = 0; Nombres::Tiene(codigo); ++codigo)
    form.Add<FStr>({7, primeraFila + codigo}, FormatStr("  %2d     ......     ", codigo), nombres[codigo], 20);
  // `nombres` is the function's own copy, taken by value, so edits reach storage only when this
  // callback runs `graba`.
  pantalla.Edita(form, [&] {
    graba(nombres);
    return true;
  });
}

}  // namespace

void AmCodigo() {
  PantallaDeParametros pantalla({9, 3, 71, 23}, " Tabla de Codigos ", 19, kPieDeParametros, EPath + "CODIGOS.DAT");
  EditaNombres(pantalla, 4, LeeCodigo(), GrabaCodigo);
}

void AmLuPago() {
  PantallaDeParametros pantalla({9, 5, 71, 22}, " Tabla de Lugares de Pagos ", 16, kPieDeParametros,
                                EPath + "LPAGOS.DAT");
  EditaNombres(pantalla, 5, LeeLuPago(), GrabaLuPago);
}

}  // namespace tizaro
