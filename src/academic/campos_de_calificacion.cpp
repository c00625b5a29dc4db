/*
 * Converts approval months and marks between their stored values and the text typed in their
 * fields. GetStr gives the text to edit, and PutStr stores a value only after accepting the text,
 * so a refused entry leaves the old one.
 */
#include "academic/campos_de_calificacion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/numeros.h"

namespace tizaro {
namespace {

// In the order of their numbers, starting at kPrimeraNotaEnLetras.
constexpr std::array<const char*, 7> kLetras = {"M", "R", "B", "MB", "A.", "B.", "C."};

}  // namespace

std::string NotaEnLetras(double calif) {
  const int entero = static_cast<int>(std::trunc(calif));
  // The empty text tells TCalif::GetStr to write the mark in figures.
  if (entero < kPrimeraNotaEnLetras || entero > kUltimaNotaEnLetras) return "";
  return kLetras[entero - kPrimeraNotaEnLetras];
}

std::string TFAprob::GetStr() const {
  if (valor_ == 0) return "0";
  return FormatStr("%02d%02d", GetFMes(valor_), GetFAnio(valor_) % 100);
}

bool TFAprob::PutStr(std::string& texto) {
  // Unchanged text keeps the stored date as it is, since two digits of the year could not restore
  // its century.
  if (texto == GetStr()) return true;
  if (Trim(texto) == "0") {
    valor_ = 0;
    return true;
  }
  if (Largo(texto) != Len || !std::ranges::all_of(texto, EsDigito)) return false;
  const int mes = std::stoi(texto.substr(0, 2));
  // The month is stored as its first day: "0324" becomes 1 March.
  const Fecha fecha = PutAMD(AnioDeDosDigitos(std::stoi(texto.substr(2, 2))), mes, 1);
  if (!FechaValida(fecha)) return false;
  valor_ = fecha;
  return true;
}

std::string TCalif::GetStr() const {
  const std::string letras = NotaEnLetras(valor_);
  return letras.empty() ? StrReal(valor_, 0, 2) : letras;
}

// A mark in figures is rounded to the hundredth that is printed; one in letters has no decimals.
bool TCalif::PutStr(std::string& texto) {
  const std::string escrito = Trim(Up_String(texto));
  for (int numero = kPrimeraNotaEnLetras; numero <= kUltimaNotaEnLetras; ++numero) {
    if (escrito == kLetras[numero - kPrimeraNotaEnLetras]) {
      valor_ = numero;
      return true;
    }
  }
  const auto numero = AReal(escrito);
  if (!numero) return false;
  const double nota = FRd(*numero, 2);
  // The number behind a letter mark is accepted too, but only when whole.
  const bool enLetras = nota >= kPrimeraNotaEnLetras && nota <= kUltimaNotaEnLetras && nota == std::trunc(nota);
  if (!(nota >= 0 && nota <= 10) && !enLetras) return false;
  valor_ = nota;
  return true;
}

}  // namespace tizaro
