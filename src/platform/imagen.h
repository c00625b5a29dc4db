// What the 80 x 25 screen shows. Columns and rows count from 1.
#pragma once

#include <array>
#include <cstdint>

namespace tizaro {

struct Punto {
  int x = 0, y = 0;
  bool operator==(const Punto&) const = default;
};

// Both corners belong to it.
struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  constexpr int Ancho() const { return x2 - x1 + 1; }
  constexpr int Alto() const { return y2 - y1 + 1; }
  // Drops a frame one cell thick: {1, 1, 80, 25} gives {2, 2, 79, 24}. A rectangle under three
  // cells wide or high gives an inverted one, for which Contiene is false everywhere.
  constexpr Rect Interior() const { return {x1 + 1, y1 + 1, x2 - 1, y2 - 1}; }
  constexpr bool Contiene(Punto lugar) const {
    return lugar.x >= x1 && lugar.x <= x2 && lugar.y >= y1 && lugar.y <= y2;
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr int kColumnas = 80;
inline constexpr int kFilas = 25;
inline constexpr Rect kPantallaEntera = {1, 1, kColumnas, kFilas};

// The PC's text attribute: bits 0 to 3 the ink, 4 to 6 the background, 7 blinking.
using Atributo = uint8_t;
inline constexpr Atributo kNormal = 0x07;
inline constexpr Atributo kBrillante = 0x0F;
inline constexpr Atributo kInverso = 0x70;
// This and kParpadeo are single bits to set or clear inside an attribute: kNormal | kIntensidad is
// kBrillante.
inline constexpr Atributo kIntensidad = 0x08;
inline constexpr Atributo kParpadeo = 0x80;

struct Celda {
  char caracter = ' ';
  Atributo atributo = kNormal;
  bool operator==(const Celda&) const = default;
};

struct Imagen {
  std::array<Celda, kColumnas * kFilas> celdas;
  Punto cursor = {1, 1};
  bool cursorVisible = true;

  // Cells lie row by row, so {1, 2} is index 80 and {80, 25} is 1999. The index is not checked:
  // the place must lie within kPantallaEntera.
  Celda& operator[](Punto lugar) { return celdas[(lugar.y - 1) * kColumnas + lugar.x - 1]; }
  const Celda& operator[](Punto lugar) const { return celdas[(lugar.y - 1) * kColumnas + lugar.x - 1]; }
  bool operator==(const Imagen&) const = default;
};

}  // namespace tizaro
