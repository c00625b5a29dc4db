// Text in memory and on disk is code page 437, one byte per column. Sources are UTF-8, so a literal with an accent or
// a box character is converted while compiling: "Liquidación"_cp, U'═'_cp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tizaro {

// What each byte looks like on the screen. Bytes below 32 are glyphs too.
inline constexpr std::u32string_view kGlifos =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlifos.size() == 256);

constexpr char32_t Glifo(char byte) { return kGlifos[static_cast<unsigned char>(byte)]; }

// The byte that stands for a character, if the code page has it. ASCII, control codes included, stays as it is.
constexpr std::optional<char> ByteDe(char32_t caracter) {
  const std::size_t byte = caracter < 128 ? caracter : kGlifos.find(caracter);
  if (byte == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(byte);
}

// The nearest letter of the code page for a Latin letter with a mark that it lacks ("Á" -> "A", "Õ" -> "O"), from
// U+00C0 on; a blank where there is none.
inline constexpr std::string_view kLetrasBase =
    "AAAAAA CEEEEIIIIDNOOOOO OUUUUY  aaaaaa ceeeeiiiidnooooo ouuuuy y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi  JjKk LlLlLl "
    " LlNnNnNn   OoOoOo  RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"
    "b                      I  l     Oo             Uu    Zz         "
    "             AaIiOoUuUuUuUuUu AaAa    GgKkOoOo  j   Gg  NnAa    "
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt  Hh      AaEeOoOoOoOoYy            "
    "                ";

// A letter with a mark that the code page lacks becomes the letter without it; any other character stays as it is.
constexpr char32_t Pliega(char32_t caracter) {
  if (caracter < 0xC0 || caracter >= 0xC0 + kLetrasBase.size() || ByteDe(caracter)) return caracter;
  const char base = kLetrasBase[caracter - 0xC0];
  return base == ' ' ? caracter : static_cast<char32_t>(base);
}

// The byte for a character, a letter that the code page lacks folded first ("MARÍA" is kept as "MARIA").
constexpr std::optional<char> ByteDeLetra(char32_t caracter) { return ByteDe(Pliega(caracter)); }

// For the world outside. Control codes stay control codes; the screen draws them through Glifo.
std::string AUtf8(std::string_view texto);
std::string AUtf8(char32_t caracter);

// A letter that the code page lacks is folded; any other character that it lacks becomes '?'.
std::string DeUtf8(std::string_view utf8);

namespace cp437 {

// Takes the first character off a UTF-8 text that is not empty.
constexpr char32_t TomaCaracter(std::string_view& utf8) {
  const auto primero = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (primero < 0x80) return primero;
  if (primero < 0xC2) return U'\uFFFD';
  int faltan = primero < 0xE0 ? 1 : primero < 0xF0 ? 2 : 3;
  char32_t caracter = primero & (0x3F >> faltan);
  for (; faltan > 0; --faltan, utf8.remove_prefix(1)) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return U'\uFFFD';
    caracter = caracter << 6 | (utf8.front() & 0x3F);
  }
  return caracter;
}

template <std::size_t N>
struct Literal {
  // A character that the code page lacks stops the compilation here.
  consteval Literal(const char (&fuente)[N]) {
    for (std::string_view resto(fuente, N - 1); !resto.empty();) bytes[largo++] = ByteDe(TomaCaracter(resto)).value();
  }
  char bytes[N] = {};
  std::size_t largo = 0;
};

}  // namespace cp437

template <cp437::Literal literal>
constexpr const char* operator""_cp() {
  return literal.bytes;
}

consteval char operator""_cp(char32_t caracter) { return ByteDe(caracter).value(); }

}  // namespace tizaro
