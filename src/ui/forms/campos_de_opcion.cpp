/*
 * Lets the user choose among fixed options on a text screen, with a check box, radio buttons or a
 * number backed by a list. Opciones turns a stored number into a position counted from 0; the
 * radio buttons and the list keep their focus as such a position and add Offset when they hand a
 * choice on. Both Edit loops draw, wait for a key in KeyChar and return the key that ended them,
 * storing choices along the way. The list field stores only through FInt::PutStr.
 */
#include "ui/forms/campos_de_opcion.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "util/numeros.h"
#include "util/texto.h"

namespace tizaro {

Opciones::Opciones(std::initializer_list<const char*> textos, int primera)
    : Textos(textos.begin(), textos.end()), Offset(primera) {
  // The widest text sets the column width of the radio buttons and the padding that lets a short
  // text cover a longer one.
  for (const std::string& texto : Textos) MaxStrLen = std::max(MaxStrLen, Largo(texto));
}

std::optional<int> Opciones::Indice(int numero) const {
  // With two options numbered from 1, number 2 gives position 1, while 0 and 3 give nothing.
  if (numero < Offset || numero - Offset >= Cantidad()) return std::nullopt;
  return numero - Offset;
}

std::string Opciones::Texto(int numero) const {
  const auto indice = Indice(numero);
  return indice ? Textos[*indice] : "";
}

// Each constructor sets one of caracter_ and logico_ and leaves the other null; the methods tell
// the kind of variable by that.
TCheck::TCheck(Punto lugar, std::string_view titulo, char& valor, Caja caja)
    : Field(lugar, titulo), caracter_(&valor), caja_(caja) {}

TCheck::TCheck(Punto lugar, std::string_view titulo, bool& valor, Caja caja)
    : Field(lugar, titulo), logico_(&valor), caja_(caja) {}

bool TCheck::Marcado() const { return logico_ != nullptr ? *logico_ : isCheck(*caracter_); }

void TCheck::Muestra(bool marcado) const {
  const bool alFinal = caja_ == kTrasElTitulo;
  const Punto marca = {(alFinal ? ColumnaDelValor() : Lugar.x) + 1, Lugar.y};
  LowVideo();
  WriteStr(Lugar, alFinal ? Title + "[ ]" : "[ ]" + Title, TextAttr());
  HighVideo();
  WriteStr(marca, marcado ? "X" : " ", TextAttr());
  GotoXY(marca);
}

void TCheck::Show() { Muestra(Marcado()); }

void TCheck::PutStr(char marca) {
  if (logico_ != nullptr) *logico_ = marca == 'X';
  if (caracter_ != nullptr) *caracter_ = marca;
}

char TCheck::Edit() {
  // Copied before the first toggle, so that ESC can put back the exact character, even one that is
  // neither 'X' nor a blank.
  const bool logico = logico_ != nullptr && *logico_;
  const char caracter = caracter_ != nullptr ? *caracter_ : ' ';
  bool tocado = false;
  do {
    Show();
    KeyChar = ReadChar();
    if (KeyChar == ' ' || KeyChar == 'X' || KeyChar == 'x') {
      PutStr(Marcado() ? ' ' : 'X');
      tocado = true;
    }
  } while (KeyChar != CEsc && !EsTeclaDeSalida(KeyChar));

  // The old value goes straight to the variable and not through PutStr, so an override of PutStr
  // does not see it.
  if (tocado && KeyChar == CEsc) {
    if (logico_ != nullptr) *logico_ = logico;
    if (caracter_ != nullptr) *caracter_ = caracter;
  }
  Show();
  return KeyChar;
}

TRadio::TRadio(Punto lugar, std::string_view titulo, RefEntero valor, int filas, Opciones opciones)
    : Field(lugar, titulo), valor_(valor), filas_(filas), opciones_(std::move(opciones)) {}

// Options fill a column downwards before the next one starts. With 2 rows and a longest text of 8,
// a column is 13 wide, so option 3 lies 13 columns to the right and one row down. filas_ must not
// be 0, because it divides here.
Punto TRadio::LugarDe(int opcion) const {
  const int anchoDeColumna = Largo("( )  ") + opciones_.MaxStrLen;
  return {ColumnaDelValor() + opcion / filas_ * anchoDeColumna, Lugar.y + opcion % filas_};
}

void TRadio::Muestra(int enfocada) const {
  const auto icono = [&](int opcion) -> std::string { return opcion == Elegida() ? "(•) "_cp : "( ) "; };
  LowVideo();
  WriteStr(Lugar, Title, TextAttr());
  for (int opcion = 0; opcion < opciones_.Cantidad(); ++opcion)
    WriteStr(LugarDe(opcion), icono(opcion) + UsingS(opciones_.Textos[opcion], opciones_.MaxStrLen + 1), TextAttr());

  // The focus can be on a button other than the chosen one, so it is shown by brightness and the
  // cursor, not by the icon.
  const Punto foco = LugarDe(enfocada);
  HighVideo();
  WriteStr(foco, icono(enfocada), TextAttr());
  LowVideo();
  GotoXY({foco.x + 1, foco.y});
}

std::optional<int> TRadio::Mueve(int enfocada, char tecla) const {
  const int ultima = opciones_.Cantidad() - 1;
  const int fila = enfocada % filas_;
  // Sideways moves jump a whole column and stop at the end before they wrap. With options 0 to 4
  // in 2 rows, Right goes from 3 to 4, since 5 is cut to 4, and from 4 to 0.
  if (tecla == CRight) return enfocada == ultima ? 0 : std::min(enfocada + filas_, ultima);
  if (tecla == CLeft) return enfocada == 0 ? ultima : std::max(enfocada - filas_, 0);
  if (tecla == CPrev && fila > 0) return enfocada - 1;
  if (tecla == CNext && fila < filas_ - 1 && enfocada < ultima) return enfocada + 1;
  // Up on the top row, and Down on the bottom row or the last option, match nothing above, so this
  // test decides whether they leave the field.
  if (tecla == CEsc || Ord(tecla) >= Ord(CF7) || EsTeclaDeSalida(tecla)) return std::nullopt;
  return enfocada;
}

char TRadio::Edit() {
  // The loop body stores the choice before Mueve sees the same key, so one key can both choose and
  // leave.
  for (std::optional enfocada = Elegida(); enfocada; enfocada = Mueve(*enfocada, KeyChar)) {
    Muestra(*enfocada);
    KeyChar = ReadChar();
    if (KeyChar == ' ' || KeyChar == CEnter) valor_.Put(*enfocada + opciones_.Offset);
  }
  Show();
  return KeyChar;
}

// The base is built before opciones_, so the bounds are read before the texts are moved away.
// Three options from 1 give the bounds 1 and 3.
TBList::TBList(Punto lugar, std::string_view titulo, RefEntero valor, Opciones opciones)
    : FInt(lugar, titulo, valor, opciones.Offset, opciones.Offset + opciones.Cantidad() - 1),
      opciones_(std::move(opciones)) {}

void TBList::Show() {
  FInt::Show();
  WriteStr({ColumnaDelValor() + Len + 2, Lugar.y}, UsingS(opciones_.Texto(Valor()), opciones_.MaxStrLen), kBrillante);
}

bool TBList::PutStr(std::string& texto) {
  // FInt also refuses a number that its validation rejects, and that opens the list too.
  if (FInt::PutStr(texto)) return true;
  const Punto flecha = {ColumnaDelValor() + 2, Lugar.y};
  WriteStr(flecha, "=>", kBrillante | kParpadeo);
  const auto elegida = EligeDeLaLista();
  WriteStr(flecha, "  ", kNormal);
  if (!elegida) return false;
  texto = std::to_string(*elegida);
  // The picked number takes the same path as a typed one, so validation applies to it as well.
  return FInt::PutStr(texto);
}

// Right of the field and centred on its row, between the top and bottom lines of the screen.
Rect TBList::LugarDeLaLista() const {
  const Rect ventana = SaveWin().ventana;
  const int alto = opciones_.Cantidad() + 2;
  // Window and field positions both count from 1, hence the - 1 when they are added to get a
  // screen position.
  const int x = ventana.x1 - 1 + ColumnaDelValor() + 4;
  const int y = std::min(std::max(ventana.y1 - 1 + Lugar.y - alto / 2, 2), kFilas - alto);
  return {x, y, std::min(x + opciones_.MaxStrLen + 5, kColumnas), y + alto - 1};
}

std::optional<int> TBList::EligeDeLaLista() const {
  const Ventana lista = Ventana::Inmediata(LugarDeLaLista(), "", kInverso, kInverso | kMarcoSimple);
  const int cantidad = opciones_.Cantidad();
  int enfocada = opciones_.Indice(Valor()).value_or(0);
  while (true) {
    for (int i = 0; i < cantidad; ++i) {
      const std::string linea =
          StrL(i + opciones_.Offset, 2) + " " + UsingS(opciones_.Textos[i], opciones_.MaxStrLen + 1);
      WriteStr({1, i + 1}, linea, i == enfocada ? kNormal : kInverso);
    }
    GotoXY({1, enfocada + 1});
    const char tecla = ReadChar();
    if (tecla == CEsc) return std::nullopt;
    if (tecla == CEnter || tecla == CSave) return enfocada + opciones_.Offset;
    // A digit picks at once, without Enter, if an option has that number.
    if (tecla >= '1' && tecla <= '9' && opciones_.Indice(tecla - '0')) return tecla - '0';
    if (tecla == CNext) enfocada = (enfocada + 1) % cantidad;
    // Adding cantidad keeps the remainder from going negative: Up from 0 among 4 options gives 3.
    if (tecla == CPrev) enfocada = (enfocada + cantidad - 1) % cantidad;
  }
}

}  // namespace tizaro
