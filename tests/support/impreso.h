// For writing the expected lines of a printed form or report by hand: blanks, columns and rules.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

// The columns that a UTF-8 text takes on paper.
inline int Columnas(std::string_view texto) {
  int columnas = 0;
  for (const char letra : texto) columnas += (static_cast<unsigned char>(letra) & 0xC0) != 0x80;
  return columnas;
}

// That many blanks.
inline std::string Blancos(int ancho) { return std::string(std::max(ancho, 0), ' '); }

// Left-aligned in `ancho` columns: padded with blanks, or cut to its first columns.
inline std::string Izq(std::string_view texto, int ancho) {
  size_t corte = 0;
  for (int columnas = 0; corte < texto.size(); ++corte) {
    const bool empieza = (static_cast<unsigned char>(texto[corte]) & 0xC0) != 0x80;
    if (empieza && columnas++ == ancho) break;
  }
  const std::string cortado(texto.substr(0, corte));
  return cortado + Blancos(ancho - Columnas(cortado));
}

// Right-aligned in `ancho` columns, as amounts and numbers are printed.
inline std::string Der(std::string_view texto, int ancho) {
  return Blancos(ancho - Columnas(texto)) + std::string(texto);
}

// A rule of `ancho` columns.
inline std::string Guiones(int ancho, char motivo = '-') { return std::string(std::max(ancho, 0), motivo); }

// The parts one after another, for a line built field by field.
inline std::string Junta(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes) junto.append(parte);
  return junto;
}

// A printout cut at each CR LF, the printer's line end: the bytes between two of them are one line, control codes
// and LF included. What follows the last one, if anything, is a line too.
inline std::vector<std::string> CortaEnLineas(std::string_view impreso) {
  std::vector<std::string> lineas;
  for (size_t comienzo = 0; comienzo < impreso.size();) {
    const size_t fin = std::min(impreso.find("\r\n", comienzo), impreso.size());
    lineas.emplace_back(impreso.substr(comienzo, fin - comienzo));
    comienzo = fin + 2;
  }
  return lineas;
}

}  // namespace tizaro
