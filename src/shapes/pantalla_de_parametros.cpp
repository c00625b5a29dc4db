/*
 * Edits pages of fields under an optional lock and repeats until the data is saved or the user
 * presses ESC. EditaHastaGrabar handles the keys and the page changes; Edita does the writing, and
 * goes back to the keys when it fails.
 */
#include "shapes/pantalla_de_parametros.h"

#include "shapes/avisos.h"

namespace tizaro {

PantallaDeParametros::PantallaDeParametros(Rect ventana, std::string_view titulo, int filaDelPie, std::string_view pie,
                                           std::string_view marca)
    : ventana_(ventana, titulo), candado_(marca.empty() ? Candado() : LockFile(marca)) {
  WriteCStr({1, filaDelPie}, pie);
  MarcaBloqueo(!candado_);
}

bool PantallaDeParametros::Edita(std::span<Form> paginas, Rect area, const std::function<bool()>& graba) {
  while (EditaHastaGrabar(paginas, area))
    if (GrabaOAvisa(graba)) return true;
  return false;
}

bool PantallaDeParametros::EditaHastaGrabar(std::span<Form> paginas, Rect area) {
  // Each entry starts at the first page, also after a refused save. The span must hold at least
  // one page.
  for (auto pagina = paginas.begin();;) {
    if (area == Rect{}) {
      pagina->Show();
    } else {
      pagina->Show(area);
    }
    const char tecla = pagina->Edit();
    const bool pasaPagina = paginas.size() > 1 && (tecla == CPgUp || tecla == CPgDn);
    if (tecla == CEsc) return false;
    if (tecla == CSave && candado_) return true;

    if (pasaPagina && tecla == CPgUp && pagina != paginas.begin()) {
      --pagina;
    } else if (pasaPagina && tecla == CPgDn && pagina + 1 != paginas.end()) {
      ++pagina;
    } else if (pasaPagina || tecla == CSave) {
      // Reached when there is no page further that way, or when F2 is pressed without the lock.
      Beep();
    } else if (OtraTecla) {
      OtraTecla(tecla);
    }
  }
}

}  // namespace tizaro
