/*
 * Keeps the text screen in memory and passes it to the connected terminal. The writing functions
 * turn window places into screen places, drop cells that fall outside, and call Publica, which
 * hands over the whole image. Window, cursor and attribute live together in `actual`, so SaveWin
 * and RestoreWin carry all three, but not the cells: those need ReadWin and WriteWin.
 */
#include "platform/pantalla.h"

#include <algorithm>
#include <utility>

#include "platform/terminal.h"

namespace tizaro {
namespace {

// Serves while no terminal is connected: drawing is ignored, and waiting for a key ends the
// session because none can come. An empty `plazo` also differs from zero and throws; only a zero
// wait returns false.
class SinTerminal : public Terminal {
 public:
  void Actualiza(const Imagen&) override {}
  void Refresca() override {}
  void Campana() override {}
  bool Espera(std::optional<Milisegundos> plazo) override {
    if (plazo != Milisegundos(0)) throw FinDeSesion();
    return false;
  }
  int TomaTecla() override { throw FinDeSesion(); }
};

SinTerminal sinTerminal;
Terminal* terminal = &sinTerminal;
Imagen imagen;
WinState actual;

Rect Local() { return {1, 1, actual.ventana.Ancho(), actual.ventana.Alto()}; }

// Both systems count from 1, hence the - 1: in a window whose left edge is column 10, column 3 is
// screen column 12.
Punto EnPantalla(Punto lugar) { return {actual.ventana.x1 + lugar.x - 1, actual.ventana.y1 + lugar.y - 1}; }

Celda Lee(Punto lugar) { return kPantallaEntera.Contiene(EnPantalla(lugar)) ? imagen[EnPantalla(lugar)] : Celda{}; }

void Pon(Punto lugar, Celda celda) {
  const Punto destino = EnPantalla(lugar);
  if (actual.ventana.Contiene(destino) && kPantallaEntera.Contiene(destino)) imagen[destino] = celda;
}

void Publica() {
  const Punto cursor = EnPantalla(actual.cursor);
  // A window may reach past the screen, so the published cursor is held inside it while
  // actual.cursor keeps its own value.
  imagen.cursor = {std::clamp(cursor.x, 1, kColumnas), std::clamp(cursor.y, 1, kFilas)};
  terminal->Actualiza(imagen);
}

// A row that starts outside the window is dropped whole, not clipped on the left. In a window 80
// wide, ten cells from column 78 are cut to 80 - 78 + 1 = 3.
void PonFila(Punto lugar, int cantidad, const auto& celdaNumero) {
  if (!Local().Contiene(lugar)) return;
  const int caben = std::min(cantidad, Local().x2 - lugar.x + 1);
  for (int i = 0; i < caben; ++i) Pon({lugar.x + i, lugar.y}, celdaNumero(i));
  Publica();
}

void RecorreVentana(const auto& visita) {
  const Rect local = Local();
  for (int y = 1; y <= local.y2; ++y)
    for (int x = 1; x <= local.x2; ++x) visita(Punto{x, y});
}

void BajaCursor() {
  const int ultima = Local().y2;
  if (actual.cursor.y < ultima) {
    ++actual.cursor.y;
    return;
  }
  // Scrolls by one row. The visit runs from top to bottom, so each row is read before it is
  // overwritten; the last is blanked in the current attribute.
  RecorreVentana([&](Punto lugar) {
    Pon(lugar, lugar.y < ultima ? Lee({lugar.x, lugar.y + 1}) : Celda{' ', actual.atributo});
  });
}

void MuestraCursor(bool visible) {
  imagen.cursorVisible = visible;
  Publica();
}

}  // namespace

void ConectaTerminal(Terminal* nuevo) {
  terminal = nuevo ? nuevo : &sinTerminal;
  imagen = {};
  RestoreWin({});
}

Terminal& TerminalActual() { return *terminal; }

WinState SaveWin() { return actual; }

void RestoreWin(const WinState& estado) {
  actual = estado;
  Publica();
}

// The cursor is left out of the initializer and so takes its default, {1, 1}; the attribute is
// carried over.
void Window(Rect ventana) { RestoreWin({.ventana = ventana, .atributo = actual.atributo}); }

void WriteStr(Punto lugar, std::string_view texto, Atributo atributo) {
  PonFila(lugar, static_cast<int>(texto.size()), [&](int i) { return Celda{texto[i], atributo}; });
}

void WriteChar(Punto lugar, int cantidad, char caracter, Atributo atributo) {
  PonFila(lugar, cantidad, [&](int) { return Celda{caracter, atributo}; });
}

void WriteBuf(Punto lugar, std::span<const Celda> celdas) {
  PonFila(lugar, static_cast<int>(celdas.size()), [&](int i) { return celdas[i]; });
}

void FillWin(char caracter, Atributo atributo) {
  RecorreVentana([&](Punto lugar) { Pon(lugar, {caracter, atributo}); });
  Publica();
}

std::vector<Celda> ReadWin() {
  std::vector<Celda> celdas;
  RecorreVentana([&](Punto lugar) { celdas.push_back(Lee(lugar)); });
  return celdas;
}

// Fills in the order ReadWin reads, so the window must have the same size for a saved picture to
// fit. Too few cells leave the rest untouched.
void WriteWin(std::span<const Celda> celdas) {
  size_t siguiente = 0;
  RecorreVentana([&](Punto lugar) {
    if (siguiente < celdas.size()) Pon(lugar, celdas[siguiente++]);
  });
  Publica();
}

void GotoXY(Punto lugar) {
  if (!Local().Contiene(lugar)) return;
  actual.cursor = lugar;
  Publica();
}

Punto WhereXY() { return actual.cursor; }

void Write(std::string_view texto) {
  for (const char caracter : texto) {
    if (caracter == '\r') {
      actual.cursor.x = 1;
    } else if (caracter == '\n') {
      BajaCursor();
    } else {
      Pon(actual.cursor, {caracter, actual.atributo});
      // Wrapping happens as soon as the last column is filled, so a character in the bottom right
      // corner scrolls the window at once.
      if (++actual.cursor.x <= Local().x2) continue;
      actual.cursor.x = 1;
      BajaCursor();
    }
  }
  Publica();
}

void WriteLn(std::string_view texto) {
  Write(texto);
  Write("\r\n");
}

void ClrScr() {
  actual.cursor = {1, 1};
  FillWin(' ', actual.atributo);
}

// kColumnas is only an upper bound; PonFila cuts it at the window's edge.
void ClrEol() { WriteChar(actual.cursor, kColumnas, ' ', actual.atributo); }

Atributo TextAttr() { return actual.atributo; }
void TextAttr(Atributo atributo) { actual.atributo = atributo; }
void LowVideo() { actual.atributo &= ~kIntensidad; }
void HighVideo() { actual.atributo |= kIntensidad; }
void blink() { actual.atributo |= kParpadeo; }
void noblink() { actual.atributo &= ~kParpadeo; }

void ApagaCursor() { MuestraCursor(false); }

// Remembering the earlier state lets these nest: an inner one leaves the cursor hidden for the
// outer one.
CursorApagado::CursorApagado() : estabaVisible_(imagen.cursorVisible) { ApagaCursor(); }
CursorApagado::~CursorApagado() { MuestraCursor(estabaVisible_); }

void Refresca() { terminal->Refresca(); }

void Delay(Milisegundos lapso) {
  Refresca();
  Duerme(lapso);
}

void Beep() { terminal->Campana(); }

}  // namespace tizaro
