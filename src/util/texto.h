// Laying text out in columns. Text is code page 437, so a byte is a column. A negative width counts as 0.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tizaro {

// The text of a figure, as `Using` writes it. It serves wherever a string does, but UsingS, UsingD and FormatStr
// never cut it: a crooked column is better than a wrong amount. Store it as a Cifra to keep that protection.
struct Cifra : std::string {
  Cifra() = default;
  explicit Cifra(std::string texto) : std::string(std::move(texto)) {}
};

// The length as an int, for arithmetic with columns.
constexpr int Largo(std::string_view texto) { return static_cast<int>(texto.size()); }

std::string Spc(int largo);
// `motivo` repeated and cut to `largo`: Cadena(5, "ab") is "ababa".
std::string Cadena(int largo, std::string_view motivo);
std::string Cadena(int largo, char caracter);

// Left-aligned in exactly `largo` columns: padded with blanks, or cut to its first characters.
std::string UsingS(std::string_view texto, int largo);
std::string UsingS(const Cifra& cifra, int largo);
// Right-aligned in at least `largo` columns; never cut.
std::string UsingD(std::string_view texto, int largo);
// The first `largo` characters, without padding.
std::string Corta(std::string_view texto, int largo);
// Preceded by the blanks that centre it in `largo` columns; nothing is added on the right.
std::string Centrado(std::string_view texto, int largo);

// Without leading blanks, except that the last character always stays.
std::string LTrim(std::string_view texto);
Cifra LTrim(const Cifra& cifra);
std::string RTrim(std::string_view texto);
// Without blanks at either end.
std::string Trim(std::string_view texto);

// Only a to z change; accented letters stay.
constexpr char UpCase(char letra) {
  return letra >= 'a' && letra <= 'z' ? static_cast<char>(letra - 'a' + 'A') : letra;
}
std::string Up_String(std::string_view texto);

constexpr bool EsDigito(char caracter) { return caracter >= '0' && caracter <= '9'; }
// A ticked box, or a yes.
constexpr bool isCheck(char marca) { return UpCase(marca) == 'S' || UpCase(marca) == 'X'; }

// The columns a text takes on the screen, where "~" only switches the highlight.
int CStrLen(std::string_view texto);

// The pieces between separators, empty ones included.
std::vector<std::string> Separa(std::string_view texto, char separador);
// The lines of a text file, whether they end in CR LF or LF. Byte 26 ends the file.
std::vector<std::string> LineasDe(std::string_view texto);

// A whole number in at least `largo` columns, padded on the left with blanks or with zeros; never cut.
std::string StrL(int64_t numero, int largo = 0);
std::string StrLCero(int64_t numero, int largo);

// One value for FormatStr. There is none for a real: that goes through Using.
class ValorDeFormato {
 public:
  ValorDeFormato(std::string_view texto) : texto_(texto) {}
  ValorDeFormato(const Cifra& cifra) : clase_(Clase::Cifra), texto_(cifra) {}
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  ValorDeFormato(T numero)
      : clase_(std::same_as<T, char> ? Clase::Caracter : Clase::Numero), numero_(static_cast<int64_t>(numero)) {}

  std::string Texto(char letra) const;
  bool SePuedeCortar() const { return clase_ != Clase::Cifra; }

 private:
  enum class Clase { Texto, Cifra, Caracter, Numero };
  Clase clase_ = Clase::Texto;
  std::string_view texto_;
  int64_t numero_ = 0;
};

std::string FormatLista(std::string_view formato, std::initializer_list<ValorDeFormato> valores);

// FormatStr("%4d %-30s%12s", legajo, nombre, Using(saldo, 12, 2)). An item is "%", "-" to align left, a width (one
// that begins with 0 pads with zeros) and s, d, c or x. A longer value is cut to the width, keeping its first
// characters when aligned left and its last when aligned right. "%%" is a "%"; "%2#" goes on from value 2.
template <class... Valores>
std::string FormatStr(std::string_view formato, const Valores&... valores) {
  return FormatLista(formato, {ValorDeFormato(valores)...});
}

}  // namespace tizaro
