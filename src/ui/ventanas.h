// The stack of framed windows, and text with highlights. The plain writing is in platform/pantalla.h.
#pragma once

#include <string_view>

#include "platform/cp437.h"
#include "platform/pantalla.h"

namespace tizaro {

// As a frame's attribute: no frame at all, or, added to a colour, a single line in place of the double one.
inline constexpr Atributo kSinMarco = 0;
inline constexpr Atributo kMarcoSimple = 0x80;

// A window with its shadow, open while this lives. Its inside starts blank and is the text window; closing it puts
// back what it covered, the text window, the cursor and the text attribute. Windows close in reverse order.
class [[nodiscard]] Ventana {
 public:
  // Grows from its centre, and shrinks when it closes.
  explicit Ventana(Rect lugar, std::string_view titulo = "", Atributo deTitulo = kBrillante,
                   Atributo deMarco = kNormal);
  // Appears at once.
  static Ventana Inmediata(Rect lugar, std::string_view titulo = "", Atributo deTitulo = kBrillante,
                           Atributo deMarco = kNormal);

  Ventana(Ventana&& otra) noexcept;
  ~Ventana() { Cierra(); }

  // Closes it before the end of its scope.
  void Cierra();

 private:
  Ventana() = default;

  int capas_ = 0;
};

// Writes at the cursor, each "~" switching the text attribute between low and high intensity.
void writeh(std::string_view texto);
void writelnh(std::string_view texto);

// As WriteStr, with what lies between two "~" in the second attribute. This is how a line of key help is written.
void WriteCStr(Punto lugar, std::string_view texto, Atributo normal = kNormal, Atributo resaltado = kBrillante);

// A rule, or blanks, across the whole window.
void Regla(int fila);
void BorraFila(int fila, Atributo atributo = kNormal);

// Writes at a place of the whole screen, whatever the current window.
void PrintMsg(Punto lugar, std::string_view texto, Atributo atributo);

// Fills the screen from its centre outwards, and leaves all of it as the text window.
void Abre_Pantalla(char caracter, Atributo atributo);

}  // namespace tizaro
