/*
 * Converts text between code page 437 and UTF-8, through the glyph table one way and with letter
 * folding the other.
 */
#include "platform/cp437.h"

namespace tizaro {

std::string AUtf8(char32_t caracter) {
  const auto byte = [](char32_t valor) { return static_cast<char>(valor); };
  const auto siguiente = [&](int desplazamiento) { return byte(0x80 | (caracter >> desplazamiento & 0x3F)); };
  if (caracter < 0x80) return {byte(caracter)};
  // Six bits go in each following byte and the rest in the first: "Ñ", U+00D1, becomes C3 91.
  if (caracter < 0x800) return {byte(0xC0 | caracter >> 6), siguiente(0)};
  if (caracter < 0x10000) return {byte(0xE0 | caracter >> 12), siguiente(6), siguiente(0)};
  return {byte(0xF0 | caracter >> 18), siguiente(12), siguiente(6), siguiente(0)};
}

std::string AUtf8(std::string_view texto) {
  std::string utf8;
  for (const char byte : texto) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      utf8 += byte;
    } else {
      utf8 += AUtf8(Glifo(byte));
    }
  }
  return utf8;
}

std::string DeUtf8(std::string_view utf8) {
  // Broken UTF-8 also ends as '?', and each turn takes at least one byte, so the loop ends.
  std::string texto;
  while (!utf8.empty()) texto += ByteDeLetra(cp437::TomaCaracter(utf8)).value_or('?');
  return texto;
}

}  // namespace tizaro
