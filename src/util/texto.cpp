/*
 * Pads, cuts, trims and splits text for fixed columns, and expands a small percent format. The
 * plain functions pass their widths through Columnas, so a negative one turns into no blanks or no
 * characters. FormatLista scans the format, lets TomaEspecificador consume each item, and hands it
 * with the next value to Agrega, which asks the value for its text and fits that to the width.
 */
#include "util/texto.h"

#include <fmt/core.h>

#include <algorithm>

namespace tizaro {
namespace {

size_t Columnas(int largo) { return static_cast<size_t>(std::max(largo, 0)); }

// One "%" item of a format.
struct Especificador {
  bool izquierda = false;
  char relleno = ' ';
  size_t ancho = 0;
  char letra = '\0';
};

// Takes an item, whose "%" is already gone, off the front of a format.
Especificador TomaEspecificador(std::string_view& formato) {
  Especificador item;
  item.izquierda = formato.starts_with('-');
  if (item.izquierda) formato.remove_prefix(1);
  // The zero is not removed here: the loop below reads it as a digit, so "05d" gives the fill '0'
  // and the width 5.
  if (formato.starts_with('0')) item.relleno = '0';
  for (; !formato.empty() && EsDigito(formato.front()); formato.remove_prefix(1))
    item.ancho = item.ancho * 10 + static_cast<size_t>(formato.front() - '0');
  // When the format ends early, letra stays '\0', which matches no known letter, so FormatLista
  // copies the piece as it stands.
  if (!formato.empty()) {
    item.letra = formato.front();
    formato.remove_prefix(1);
  }
  return item;
}

void Agrega(std::string& salida, const Especificador& item, const ValorDeFormato& valor) {
  const std::string texto = valor.Texto(item.letra);
  if (texto.size() < item.ancho) {
    if (item.izquierda) salida += texto;
    salida.append(item.ancho - texto.size(), item.relleno);
    if (!item.izquierda) salida += texto;
  } else if (item.ancho > 0 && valor.SePuedeCortar()) {
    // Aligned right, "ABCDEF" in width 4 starts at 6 - 4 = 2 and gives "CDEF"; aligned left it
    // gives "ABCD".
    salida.append(texto, item.izquierda ? 0 : texto.size() - item.ancho, item.ancho);
  } else {
    salida += texto;
  }
}

}  // namespace

std::string Spc(int largo) { return Cadena(largo, ' '); }

std::string Cadena(int largo, char caracter) { return std::string(Columnas(largo), caracter); }

std::string Cadena(int largo, std::string_view motivo) {
  // An empty motif never lengthens the string, so the loop below would not end.
  if (motivo.empty()) return {};
  std::string cadena;
  while (Largo(cadena) < largo) cadena += motivo;
  cadena.resize(Columnas(largo));
  return cadena;
}

std::string UsingS(std::string_view texto, int largo) {
  std::string campo = Spc(largo);
  texto.copy(campo.data(), campo.size());
  return campo;
}

// A figure wider than the field makes this count negative, which adds no blanks and leaves the
// digits whole.
std::string UsingS(const Cifra& cifra, int largo) { return cifra + Spc(largo - Largo(cifra)); }

std::string UsingD(std::string_view texto, int largo) { return Spc(largo - Largo(texto)).append(texto); }

std::string Corta(std::string_view texto, int largo) { return std::string(texto.substr(0, Columnas(largo))); }

// Five characters in 10 columns get (10 - 5) / 2 = 2 blanks.
std::string Centrado(std::string_view texto, int largo) { return Spc((largo - Largo(texto)) / 2).append(texto); }

std::string LTrim(std::string_view texto) {
  while (texto.size() > 1 && texto.front() == ' ') texto.remove_prefix(1);
  return std::string(texto);
}

// The conversion picks the string_view overload; without it this function would call itself.
Cifra LTrim(const Cifra& cifra) { return Cifra(LTrim(std::string_view(cifra))); }

// For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is
// empty.
std::string RTrim(std::string_view texto) { return std::string(texto.substr(0, texto.find_last_not_of(' ') + 1)); }

// RTrim goes first because LTrim keeps a last blank: the other way round, a text of blanks would
// still be emptied only by RTrim.
std::string Trim(std::string_view texto) { return LTrim(RTrim(texto)); }

std::string Up_String(std::string_view texto) {
  std::string mayusculas(texto);
  for (char& letra : mayusculas) letra = UpCase(letra);
  return mayusculas;
}

int CStrLen(std::string_view texto) { return Largo(texto) - static_cast<int>(std::ranges::count(texto, '~')); }

std::vector<std::string> Separa(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  while (true) {
    const size_t fin = texto.find(separador);
    // With no separator left, fin is npos and this takes the whole rest, so even an empty text
    // yields one piece.
    partes.emplace_back(texto.substr(0, fin));
    if (fin == std::string_view::npos) return partes;
    texto.remove_prefix(fin + 1);
  }
}

std::vector<std::string> LineasDe(std::string_view texto) {
  constexpr char kFinDeTexto = 26;
  std::vector<std::string> lineas = Separa(texto.substr(0, texto.find(kFinDeTexto)), '\n');
  // A final line feed leaves an empty piece that is no line. Only one is dropped: "A\n\n" still
  // gives "A" and an empty line.
  if (lineas.back().empty()) lineas.pop_back();
  for (std::string& linea : lineas)
    if (linea.ends_with('\r')) linea.pop_back();
  return lineas;
}

std::string StrL(int64_t numero, int largo) { return UsingD(std::to_string(numero), largo); }

std::string StrLCero(int64_t numero, int largo) {
  const std::string digitos = std::to_string(numero);
  return Cadena(largo - Largo(digitos), '0') + digitos;
}

std::string ValorDeFormato::Texto(char letra) const {
  if (clase_ == Clase::Texto || clase_ == Clase::Cifra) return std::string(texto_);
  if (letra == 'c' || (letra == 's' && clase_ == Clase::Caracter)) return Cadena(1, static_cast<char>(numero_));
  return letra == 'x' ? fmt::format("{:X}", numero_) : std::to_string(numero_);
}

std::string FormatLista(std::string_view formato, std::initializer_list<ValorDeFormato> valores) {
  constexpr std::string_view kLetras = "sdcx";
  std::string salida;
  size_t siguiente = 0;
  for (size_t signo = formato.find('%'); signo != std::string_view::npos; signo = formato.find('%')) {
    salida += formato.substr(0, signo);
    // Kept so that an unknown item can be put back: after "%5k" is consumed, the difference in
    // sizes is 3, and those 3 characters are copied.
    const std::string_view desdeElSigno = formato.substr(signo);
    formato.remove_prefix(signo + 1);
    const Especificador item = TomaEspecificador(formato);
    if (item.letra == '%')
      salida += '%';
    else if (item.letra == '#')
      siguiente = item.ancho;
    else if (kLetras.find(item.letra) != std::string_view::npos && siguiente < valores.size())
      Agrega(salida, item, valores.begin()[siguiente++]);
    else  // not an item after all
      salida += desdeElSigno.substr(0, desdeElSigno.size() - formato.size());
  }
  return salida.append(formato);
}

}  // namespace tizaro
