/*
 * Keeps a stack of framed windows on a text screen and writes highlighted text. AbreCapa saves the
 * text state and the cells it will cover in a Capa, then draws; CierraCapa undoes the top one. The
 * stack is shared by the whole file, and a Ventana holds only a count of the layers it opened, so
 * windows must close in the reverse of their opening order.
 */
#include "ui/ventanas.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ui/reinicio.h"

namespace tizaro {
namespace {

constexpr size_t kLargoDeTitulo = 63;
constexpr int kPasosDeApertura = 3;
constexpr Milisegundos kPausaDeApertura{40};
constexpr Atributo kFondo = 0x70;

struct Marco {
  const char *arriba, *lados, *abajo;
};
constexpr Marco kSimple = {"┌─┐"_cp, "││"_cp, "└─┘"_cp};
constexpr Marco kDoble = {"╔═╗"_cp, "║║"_cp, "╚═╝"_cp};

struct Capa {
  WinState anterior;
  Rect lugar;
  std::string titulo;
  Atributo deTitulo;
  Atributo deMarco;  // the colour alone
  std::vector<Celda> tapado;
};

std::vector<Capa> pila;

Rect ConSombra(Rect lugar) {
  // The shadow reaches two columns right and one row down, but is cut at the right edge and does
  // not enter the last row.
  return {lugar.x1, lugar.y1, std::min(lugar.x2 + 2, kColumnas), lugar.y2 < kFilas - 1 ? lugar.y2 + 1 : lugar.y2};
}

void DibujaMarco(const Capa& capa, const Marco& marco, Atributo deTitulo) {
  if (capa.deMarco == kSinMarco) return;
  const WinState estado = SaveWin();
  const int ancho = capa.lugar.Ancho();
  const int alto = capa.lugar.Alto();
  const auto borde = [&](int fila, const char* trazos) {
    WriteChar({1, fila}, 1, trazos[0], capa.deMarco);
    WriteChar({2, fila}, ancho - 2, trazos[1], capa.deMarco);
    WriteChar({ancho, fila}, 1, trazos[2], capa.deMarco);
  };
  Window(capa.lugar);
  borde(1, marco.arriba);
  for (int fila = 2; fila < alto; ++fila) {
    WriteChar({1, fila}, 1, marco.lados[0], capa.deMarco);
    WriteChar({ancho, fila}, 1, marco.lados[1], capa.deMarco);
  }
  borde(alto, marco.abajo);
  const std::string titulo = capa.titulo.substr(0, std::max(ancho - 2, 0));
  // With a width of 20 and a title of 6 this gives (20 - 6) / 2 + 1 = 8, so the title fills
  // columns 8 to 13.
  WriteStr({(ancho - static_cast<int>(titulo.size())) / 2 + 1, 1}, titulo, deTitulo);
  RestoreWin(estado);
}

void Sombrea(Rect lugar) {
  const Rect area = ConSombra(lugar);
  // Recolours the whole rectangle moved by two columns and one row; the window drawn afterwards
  // hides the overlap, and only the right and bottom strips remain as shadow.
  Window({area.x1 + 2, area.y1 + 1, area.x2, area.y2});
  std::vector<Celda> sombra = ReadWin();
  for (Celda& celda : sombra) celda.atributo = kNormal;
  WriteWin(sombra);
}

void AbreCapa(Rect lugar, std::string_view titulo, Atributo deTitulo, Atributo deMarco) {
  const bool doble = deMarco != kSinMarco && !(deMarco & kMarcoSimple);
  const Atributo color = deMarco & ~kMarcoSimple;
  // Only the window that takes the keys has a double frame.
  if (doble && !pila.empty()) DibujaMarco(pila.back(), kSimple, pila.back().deMarco);

  const WinState anterior = SaveWin();
  Window(ConSombra(lugar));
  // ReadWin has to run before the shadow and the frame are drawn, and over the area with its
  // shadow, or closing could not put back what was there.
  pila.push_back({anterior, lugar, std::string(titulo.substr(0, kLargoDeTitulo)), deTitulo, color, ReadWin()});
  Sombrea(lugar);
  DibujaMarco(pila.back(), doble ? kDoble : kSimple, deTitulo);
  Window(color == kSinMarco ? lugar : lugar.Interior());
  // A frame colour without background bits leaves the inside in kNormal; one with a background
  // gives it to the inside too.
  TextAttr(color & kFondo ? color : kNormal);
  ClrScr();
}

void CierraCapa() {
  // The same rectangle as at opening must be the window when the cells go back; only then can the
  // earlier text window return.
  Window(ConSombra(pila.back().lugar));
  WriteWin(pila.back().tapado);
  RestoreWin(pila.back().anterior);
  pila.pop_back();
  if (!pila.empty()) DibujaMarco(pila.back(), kDoble, pila.back().deTitulo);
}

}  // namespace

void OlvidaVentanas() { pila.clear(); }

Ventana::Ventana(Rect lugar, std::string_view titulo, Atributo deTitulo, Atributo deMarco)
    : capas_(kPasosDeApertura + 1) {
  const Punto centro = {(lugar.x1 + lugar.x2) / 2, (lugar.y1 + lugar.y2) / 2};
  for (int paso = 1; paso <= kPasosDeApertura; ++paso) {
    // For columns 20 to 60 the centre is 40 and the radius 5, 10 and 15, so the steps span 35 to
    // 46, 30 to 51 and 25 to 56. These layers stay on the stack under the full window, which is
    // why closing shrinks it.
    const Punto radio = {paso * (lugar.x2 - lugar.x1) / 8, paso * (lugar.y2 - lugar.y1) / 8};
    AbreCapa({centro.x - radio.x, centro.y - radio.y, centro.x + radio.x + 1, centro.y + radio.y + 1}, "", deTitulo,
             deMarco);
    Delay(kPausaDeApertura);
  }
  AbreCapa(lugar, titulo, deTitulo, deMarco);
}

Ventana Ventana::Inmediata(Rect lugar, std::string_view titulo, Atributo deTitulo, Atributo deMarco) {
  AbreCapa(lugar, titulo, deTitulo, deMarco);
  Ventana ventana;
  ventana.capas_ = 1;
  return ventana;
}

// The source is left with no layers, so its destructor closes nothing.
Ventana::Ventana(Ventana&& otra) noexcept : capas_(std::exchange(otra.capas_, 0)) {}

void Ventana::Cierra() {
  while (capas_ > 0) {
    CierraCapa();
    // There is no pause after the last layer, nor while an exception is unwinding.
    if (--capas_ > 0 && std::uncaught_exceptions() == 0) Delay(kPausaDeApertura);
  }
}

void writeh(std::string_view texto) {
  // "~F1~ Ayuda" writes F1 in the switched intensity and the rest in the former one. An odd number
  // of marks leaves the attribute switched for later writing.
  for (size_t marca; (marca = texto.find('~')) != std::string_view::npos; texto.remove_prefix(marca + 1)) {
    Write(texto.substr(0, marca));
    TextAttr(TextAttr() ^ kIntensidad);
  }
  Write(texto);
}

void writelnh(std::string_view texto) {
  writeh(texto);
  WriteLn();
}

void WriteCStr(Punto lugar, std::string_view texto, Atributo normal, Atributo resaltado) {
  std::vector<Celda> celdas;
  for (const char caracter : texto) {
    if (caracter == '~') {
      // Swaps the local copies, so the current text attribute is untouched; the mark itself takes
      // no cell.
      std::swap(normal, resaltado);
    } else {
      celdas.push_back({caracter, normal});
    }
  }
  WriteBuf(lugar, celdas);
}

void Regla(int fila) { WriteChar({1, fila}, kColumnas, U'─'_cp); }

void BorraFila(int fila, Atributo atributo) { WriteChar({1, fila}, kColumnas, ' ', atributo); }

void PrintMsg(Punto lugar, std::string_view texto, Atributo atributo) {
  const WinState estado = SaveWin();
  Window(kPantallaEntera);
  WriteStr(lugar, texto, atributo);
  RestoreWin(estado);
}

void Abre_Pantalla(char caracter, Atributo atributo) {
  for (int paso = 1; paso <= 12; ++paso) {
    // Step 1 covers columns 34 to 47 and rows 12 to 14; step 12 covers columns 1 to 80 and rows 1
    // to 25.
    Window({37 - 3 * paso, 13 - paso, 44 + 3 * paso, 13 + paso});
    FillWin(caracter, atributo);
    Delay(Milisegundos(20));
  }
}

}  // namespace tizaro
