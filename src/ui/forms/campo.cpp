/*
 * Runs the one-line editing that text fields share. The value is copied into a working line as
 * text, keys change only that copy, and a leaving key offers it to PutStr, which stores or refuses
 * it. A refusal keeps the user in the field, while ESC leaves without calling PutStr.
 */
#include "ui/forms/campo.h"

#include <algorithm>

#include "platform/cp437.h"

namespace tizaro {
namespace {

constexpr int kUltimoCaracter = 230;

// The text being typed, with its cursor.
struct Linea {
  std::string texto;
  size_t cursor = 0;
  bool reemplaza = true;  // the next character typed takes the place of the whole text

  void Inserta(char caracter, size_t ancho) {
    // Clearing comes before the width check, so typing over a full field works.
    if (reemplaza) *this = {};
    if (texto.size() < ancho) texto.insert(cursor++, 1, caracter);
  }

  // False for a key that is not an editing key.
  bool Edita(char tecla) {
    switch (tecla) {
      case CLeft: cursor -= cursor > 0 ? 1 : 0; break;
      case CRight: cursor = std::min(cursor + 1, texto.size()); break;
      case CHome: cursor = 0; break;
      case CEnd: cursor = texto.size(); break;
      case CDel: texto.erase(cursor, 1); break;
      case CClear: *this = {}; break;
      case CBack:
        if (cursor > 0) texto.erase(--cursor, 1);
        break;
      default: return false;
    }
    return true;
  }
};

}  // namespace

bool EsTeclaDeSalida(char tecla) {
  constexpr char kSalidas[] = {CEnter, CNext, CPrev, CSave, CBusca, CBorra, CAnt, CSig, CPgUp, CPgDn, CF7, CF8, CF9};
  return std::ranges::count(kSalidas, tecla) > 0;
}

void FText::Dibuja(std::string_view texto, char relleno) const {
  std::string valor = Oculto ? std::string(texto.size(), U'♦'_cp) : std::string(texto);
  // Fills up to the field's width but never cuts a longer value.
  valor.resize(std::max<size_t>(valor.size(), Len), relleno);
  LowVideo();
  WriteStr(Lugar, Title, TextAttr());
  HighVideo();
  WriteStr({ColumnaDelValor(), Lugar.y}, valor, TextAttr());
  GotoXY({ColumnaDelValor() + Largo(valor), Lugar.y});
}

void FText::Show() { Dibuja(GetStr()); }

char FText::Edit() {
  Linea linea{GetStr()};
  while (true) {
    Dibuja(linea.texto, '_');
    GotoXY({ColumnaDelValor() + static_cast<int>(linea.cursor), Lugar.y});
    const char tecla = KeyChar = ReadChar();
    if (tecla == CEsc) return tecla;

    if (EsTeclaDeSalida(tecla)) {
      // Reset so that a refusal that sets no position puts the cursor at 0 and lets the next
      // character replace the whole text. If PutStr sets 3, the cursor goes to 3 and typing
      // inserts there.
      ErrPos = 0;
      if (PutStr(linea.texto)) {
        // Draws the value as stored, which may read differently from what was typed.
        Show();
        return tecla;
      }
      Beep();
      linea.cursor = std::min<size_t>(ErrPos, linea.texto.size());
      linea.reemplaza = ErrPos == 0;
      // Skips the reset at the end of the loop, which would undo the choice just made for
      // reemplaza.
      continue;
    }

    if (Ord(tecla) >= ' ' && Ord(tecla) <= kUltimoCaracter) {
      linea.Inserta(tecla, Len);
    } else if (tecla == CUndo) {
      // Brings back the stored value; as reemplaza is then cleared below, typing adds to it.
      linea = {GetStr()};
    } else if (!linea.Edita(tecla)) {
      Beep();
    }
    linea.reemplaza = false;
  }
}

}  // namespace tizaro
