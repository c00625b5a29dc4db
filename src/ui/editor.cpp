/*
 * Edits a block of text lines in a fixed area, one key at a time. Each turn draws the text, reads
 * a key, applies it and then brings the cursor and the scroll position back into range. The key
 * handlers may therefore leave the line number or column out of bounds for a moment, but nothing
 * may index the text in between. There is always at least one line, which the handlers count on.
 */
#include "ui/editor.h"

#include <algorithm>
#include <utility>

#include "ui/teclas.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {

TEditor::TEditor(Rect area, std::vector<std::string> lineas, Atributo atributo)
    : area_(area), atributo_(atributo), lineas_(std::move(lineas)) {
  for (std::string& linea : lineas_) linea = Corta(linea, area_.Ancho());
  if (lineas_.empty()) lineas_.emplace_back();
}

char TEditor::Edita() {
  base_ = linea_ = columna_ = 0;
  while (true) {
    Muestra();
    const char tecla = ReadChar();
    if (tecla == CSave || tecla == CF8 || tecla == CEsc) return tecla;
    Atiende(tecla);
    AcomodaCursor();
  }
}

void TEditor::Muestra() const {
  for (int fila = 0; fila < area_.Alto(); ++fila) {
    const std::string_view texto = base_ + fila <= Ultima() ? lineas_[base_ + fila] : std::string_view();
    WriteStr({area_.x1, area_.y1 + fila}, UsingS(texto, area_.Ancho()), atributo_);
  }
  GotoXY({area_.x1 + columna_, area_.y1 + linea_ - base_});
}

void TEditor::Atiende(char tecla) {
  switch (tecla) {
    case CEnter: Parte(columna_); break;
    case CLeft: Izquierda(); break;
    case CRight: Derecha(); break;
    case CHome: columna_ = 0; break;
    case CEnd: columna_ = Largo(Actual()); break;
    case CPrev: --linea_; break;
    case CNext: ++linea_; break;
    case CPgUp: PaginaAnterior(); break;
    case CPgDn: PaginaSiguiente(); break;
    case CDel: Borra(); break;
    case CBack: Retrocede(); break;
    case CClear: BorraLinea(); break;
    default:
      if (EsImprimible(tecla)) Inserta(tecla);
  }
}

void TEditor::AcomodaCursor() {
  linea_ = std::clamp(linea_, 0, Ultima());
  columna_ = std::min(columna_, Largo(Actual()));
  base_ = std::clamp(base_, linea_ - area_.Alto() + 1, linea_);
}

// A full line takes more only at its end, where its last word then moves to a new line.
void TEditor::Inserta(char caracter) {
  const int ancho = area_.Ancho();
  if (Largo(Actual()) < ancho) {
    Actual().insert(columna_++, 1, caracter);
  } else if (columna_ < ancho) {
    Beep();
  } else if (caracter == ' ') {
    Parte(ancho);
  } else {
    // The separator is sought before the character is added, so a typed comma goes along with its
    // word. At width 8, typing 's' after "de marzo" finds the space at 2, keeps "de " and carries
    // "marzos" to the new line. With no separator only the new character moves.
    const size_t separador = Actual().find_last_of(" ,.");
    Actual() += caracter;
    Parte(separador == std::string::npos ? ancho : static_cast<int>(separador) + 1);
  }
}

// What lies beyond `largo` becomes a new line, with the cursor at its end.
void TEditor::Parte(int largo) {
  std::string resto = Actual().substr(largo);
  Actual().resize(largo);
  // The length has to be taken before resto is moved into the list.
  columna_ = Largo(resto);
  lineas_.insert(lineas_.begin() + ++linea_, std::move(resto));
}

void TEditor::Izquierda() {
  if (columna_ > 0) {
    --columna_;
  } else if (linea_ > 0) {
    --linea_;
    columna_ = Largo(Actual());
  }
}

void TEditor::Derecha() {
  if (columna_ < Largo(Actual())) {
    ++columna_;
  } else if (linea_ < Ultima()) {
    ++linea_;
    columna_ = 0;
  }
}

void TEditor::PaginaAnterior() {
  // One line of the old page stays in view. With 12 rows, base 20 goes to 9, then to 0, and only
  // the next press takes the cursor to the first line.
  const int salto = base_ > area_.Alto() ? area_.Alto() - 1 : base_;
  linea_ = base_ == 0 ? 0 : linea_ - salto;
  base_ -= salto;
}

void TEditor::PaginaSiguiente() {
  const int alto = area_.Alto();
  if (base_ + alto >= Ultima()) {
    linea_ = Ultima();
    return;
  }
  const int salto = base_ + 2 * alto <= Ultima() ? alto - 1 : Ultima() + 1 - alto - base_;
  base_ += salto;
  linea_ += salto;
}

void TEditor::Borra() {
  if (Actual().empty()) return BorraLinea();
  Actual().erase(columna_, 1);
}

void TEditor::Retrocede() {
  if (columna_ > 0) Actual().erase(--columna_, 1);
}

void TEditor::BorraLinea() {
  // The last line is never removed, which keeps the list from becoming empty.
  if (linea_ < Ultima()) lineas_.erase(lineas_.begin() + linea_);
}

char EditaObservaciones(std::vector<std::string>& lineas, std::string_view ayuda) {
  const Ventana ventana({4, 8, 77, 23}, " Observaciones ", kBrillante, kBrillante | kMarcoSimple);
  Regla(13);
  WriteCStr({1, 14}, ayuda);
  // The editor works on its own copy, so the caller's lines change only by the assignment below.
  TEditor editor({1, 1, 70, 12}, lineas);
  const char tecla = editor.Edita();
  if (tecla != CEsc) lineas = editor.Lineas();
  return tecla;
}

}  // namespace tizaro
