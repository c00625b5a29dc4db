/*
 * Replays a stream of printer codes as lines of text. VistaPrevia calls TomaLinea until the view
 * is empty or starts with byte 26. Each call cuts codes off the front of the view, which is itself
 * the reading position, and AgregaCodigo turns each one into a character, a bold mark, an extra
 * line or nothing.
 */
#include "ui/impresion/vista_previa.h"

#include <algorithm>

#include "ui/impresion/escp.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kLineaMasLarga = 255;
constexpr char kFinDeTexto = 26;

// A whole ESC sequence, whose arguments may be any byte, or else one byte.
size_t LargoDelCodigo(std::string_view impreso) {
  if (impreso.size() < 2 || impreso[0] != kEsc) return 1;
  const auto esUnoDe = [&](std::string_view letras) { return letras.find(impreso[1]) != std::string_view::npos; };
  if (esUnoDe("EFPM2")) return 2;
  if (esUnoDe("-xlJWw3A")) return 3;
  // ESC C takes a second argument when its first is zero. A length past the end of a truncated
  // text does no harm, because substr in TomaLinea shortens it.
  if (esUnoDe("C")) return impreso.size() > 2 && impreso[2] == '\0' ? 4 : 3;
  if (esUnoDe("B")) return std::min(impreso.find('\0'), impreso.size()) + 1;  // a list of tab stops
  return 1;
}

// One-byte controls not named here stay in the line, since ConDobleAncho still has to find ExpLine
// there.
void AgregaCodigo(std::string_view codigo, std::string& linea, std::vector<std::string>& lineas) {
  if (codigo.size() == 1 && static_cast<unsigned char>(codigo[0]) >= ' ')
    linea += codigo[0];
  else if (codigo == LF || codigo == FF)
    lineas.emplace_back();
  else if (codigo == EOn || codigo == EOff)
    linea += kMarcaDeNegrita;
  else if (codigo.size() == 1 && codigo != CondOn && codigo != CondOff && codigo != VT)
    linea += codigo;
}

std::string ConDobleAncho(const std::string& linea) {
  const size_t inicio = linea.find(ExpLine);
  if (inicio == std::string::npos) return linea;
  std::string ancha = linea.substr(0, inicio);
  for (const char caracter : linea.substr(inicio + 1)) ancha += {caracter, ' '};
  return Corta(ancha, kLineaMasLarga);
}

bool Terminado(std::string_view impreso) { return impreso.empty() || impreso.front() == kFinDeTexto; }

// Takes one printed line off the front.
void TomaLinea(std::string_view& impreso, std::vector<std::string>& lineas) {
  std::string linea;
  // `leidos` counts bytes read, codes included. Past the limit they are still taken off, so that
  // the next line starts in the right place.
  for (int leidos = 0; !Terminado(impreso) && impreso.front() != '\r';) {
    const std::string_view codigo = impreso.substr(0, LargoDelCodigo(impreso));
    if (leidos < kLineaMasLarga) AgregaCodigo(codigo, linea, lineas);
    leidos += Largo(codigo);
    impreso.remove_prefix(codigo.size());
  }
  // Left behind, the "\n" would open the next line and add an empty one.
  if (impreso.starts_with('\r')) impreso.remove_prefix(impreso.starts_with("\r\n") ? 2 : 1);
  lineas.push_back(ConDobleAncho(linea));
}

}  // namespace

std::vector<std::string> VistaPrevia(std::string_view impreso) {
  std::vector<std::string> lineas;
  while (!Terminado(impreso)) TomaLinea(impreso, lineas);
  return lineas;
}

}  // namespace tizaro
