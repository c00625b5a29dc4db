// Every key is one byte. A character is itself, so Ctrl-B acts as F10 and Ctrl-J as F2.
#pragma once

#include "platform/cp437.h"

namespace tizaro {

inline constexpr char CSkip = 0;  // a key without a meaning
inline constexpr char CHome = 1;
inline constexpr char CBorra = 2;  // F10
inline constexpr char CBusca = 3;  // F6
inline constexpr char CRight = 4;
inline constexpr char CPrev = 5;  // Up, Shift-Tab
inline constexpr char CEnd = 6;
inline constexpr char CDel = 7;
inline constexpr char CBack = 8;
inline constexpr char CSave = 10;  // F2
inline constexpr char CAnt = 11;   // Ctrl-Left
inline constexpr char CSig = 12;   // Ctrl-Right
inline constexpr char CEnter = 13;
inline constexpr char CPgUp = 15;
inline constexpr char CPgDn = 17;
inline constexpr char CUndo = 18;  // Ctrl-R
inline constexpr char CLeft = 19;
inline constexpr char CIns = 22;
inline constexpr char CNext = 24;   // Down, Tab
inline constexpr char CClear = 25;  // Ctrl-Y
inline constexpr char CEsc = 27;
inline constexpr char CF7 = '\xF7';
inline constexpr char CF9 = '\xF8';
inline constexpr char CAlt_B = '\xF9';
inline constexpr char CAlt_M = '\xFA';
inline constexpr char CAlt_C = '\xFB';
inline constexpr char CParada = '\xFC';  // Alt-P
inline constexpr char CF8 = '\xFD';
inline constexpr char C_PgUp = '\xFE';  // Ctrl-PgUp, Ctrl-Home
inline constexpr char C_PgDn = '\xFF';  // Ctrl-PgDn, Ctrl-End

// The code from 0 to 255; `char` is signed.
constexpr int Ord(char tecla) { return static_cast<unsigned char>(tecla); }

// A character that goes into a text.
constexpr bool EsImprimible(char tecla) { return Ord(tecla) >= ' ' && Ord(tecla) <= 240; }

// The code of a typed character; a letter that the code page lacks is folded ("Í" types "I"). One whose byte is also a
// key's ("°" and F9, "←" and ESC) must not act as that key.
constexpr char CodigoDeCaracter(char32_t caracter) {
  if (caracter < 128) return static_cast<char>(caracter);
  const char32_t letra = Pliega(caracter);
  if (letra < 128) return static_cast<char>(letra);
  const char byte = ByteDe(letra).value_or(CSkip);
  return Ord(byte) >= 128 && Ord(byte) < Ord(CF7) ? byte : CSkip;
}

}  // namespace tizaro
