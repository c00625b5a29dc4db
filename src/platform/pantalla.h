// Writing on the screen. Places count from the corner of the current text window, and nothing falls outside it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/imagen.h"
#include "platform/reloj.h"

namespace tizaro {

struct WinState {
  Rect ventana = kPantallaEntera;
  Punto cursor = {1, 1};
  Atributo atributo = kNormal;
  bool operator==(const WinState&) const = default;
};
WinState SaveWin();
void RestoreWin(const WinState& estado);

// Makes a rectangle of the screen the text window, with the cursor in its corner.
void Window(Rect ventana);

// At a place: these leave the cursor and the text attribute alone, and cut the text at the window's edge.
void WriteStr(Punto lugar, std::string_view texto, Atributo atributo = kNormal);
void WriteChar(Punto lugar, int cantidad, char caracter, Atributo atributo = kNormal);
void WriteBuf(Punto lugar, std::span<const Celda> celdas);
void FillWin(char caracter, Atributo atributo);
// The window's cells, row by row.
std::vector<Celda> ReadWin();
void WriteWin(std::span<const Celda> celdas);

// At the cursor, in the text attribute: Write obeys CR and LF, wraps at the edge and scrolls at the bottom.
void GotoXY(Punto lugar);  // a place outside the window is ignored
Punto WhereXY();
void Write(std::string_view texto);
void WriteLn(std::string_view texto = "");
void ClrScr();
void ClrEol();

Atributo TextAttr();
void TextAttr(Atributo atributo);
void LowVideo();
void HighVideo();
void blink();
void noblink();

void ApagaCursor();

// Hides the cursor while it lives.
class CursorApagado {
 public:
  CursorApagado();
  CursorApagado(const CursorApagado&) = delete;
  ~CursorApagado();

 private:
  bool estabaVisible_;
};

// Shows the screen now. Only needed before long work that neither writes nor looks at the keyboard.
void Refresca();
// Shows the screen and waits.
void Delay(Milisegundos lapso);

// The tone for an error or a refused keystroke.
void Beep();

}  // namespace tizaro
