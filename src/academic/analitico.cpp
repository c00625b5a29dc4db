/*
 * Turns a student's result rows into what is printed on a transcript: rows in order, averages, and
 * marks in words. The averages take rows already read and select them by school year and year of
 * study. PromedioGral builds on CursoCompleto and Promedio, and expects the order that
 * OrdenaLineas gives.
 */
#include "academic/analitico.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/numeros.h"
#include "util/texto.h"

namespace tizaro {
namespace {

// The whole part of a mark is the index: 0 to 10 are figures, 11 to 17 the marks in letters.
constexpr std::array<const char*, 18> kCalifStr = {
    "CERO",  "UNO",  "DOS", "TRES",    "CUATRO", "CINCO",     "SEIS",          "SIETE",     "OCHO",
    "NUEVE", "DIEZ", "MAL", "REGULAR", "BUENO",  "MUY BUENO", "MUY BUEN DES.", "BUEN DES.", "REGULAR DES."};

bool DelAno(const RAnaliTipo& fila, int ciclo, int ano) { return fila.Ciclo == ciclo && fila.Ano == ano; }

}  // namespace

TLineCol OrdenaLineas(std::vector<RAnaliTipo> filas) {
  const auto clave = [](const RAnaliTipo& fila) { return std::pair(fila.Ciclo, fila.Asignatura); };
  // The sort makes equal keys neighbours, which unique needs. Being stable, it keeps the first row
  // read when a subject is repeated in a school year.
  std::ranges::stable_sort(filas, {}, clave);
  const auto repetidas = std::ranges::unique(filas, {}, clave);
  filas.erase(repetidas.begin(), repetidas.end());
  return filas;
}

TLineCol LeeLineas(DocTipo documento) { return OrdenaLineas(Anali.Con(documento).Lista()); }

bool Cursado(const TLineCol& lineas, int ciclo, int ano) {
  return std::ranges::any_of(lineas, [&](const RAnaliTipo& fila) { return DelAno(fila, ciclo, ano); });
}

bool CursoCompleto(const TLineCol& lineas, int ciclo, int ano) {
  return std::ranges::none_of(
      lineas, [&](const RAnaliTipo& fila) { return DelAno(fila, ciclo, ano) && fila.Condicion == cdAdeuda; });
}

double Promedio(const TLineCol& lineas, int ciclo, int ano) {
  double suma = 0;
  int cuenta = 0;
  for (const RAnaliTipo& fila : lineas) {
    if (!DelAno(fila, ciclo, ano)) continue;
    // One such row voids the average of the whole year, whatever was summed before it.
    if (fila.Estado == anSt_DictInterno) return 0;
    if (fila.Calif > 10) continue;  // a mark in letters counts for no average
    // Marks 8, 7 and 0 give 15 / 3 = 5.
    suma += fila.Calif;
    ++cuenta;
  }
  return cuenta > 0 ? suma / cuenta : 0;
}

double PromedioGral(const TLineCol& lineas) {
  double suma = 0;
  int cuenta = 0;
  std::pair anterior(0, 0);
  for (const RAnaliTipo& fila : lineas) {
    // Averages a year at the first row of its run, so rows of one year must stand together.
    if (std::exchange(anterior, std::pair(fila.Ano, fila.Ciclo)) == std::pair(fila.Ano, fila.Ciclo)) continue;
    if (!CursoCompleto(lineas, fila.Ciclo, fila.Ano)) return 0;
    // A year whose average is 0 is left out of the divisor too.
    if (const double promedio = Promedio(lineas, fila.Ciclo, fila.Ano); promedio > 0) {
      suma += FRd(promedio, 2);
      ++cuenta;
    }
  }
  return cuenta > 0 ? suma / cuenta : 0;
}

std::string CalifTxt(double calif) {
  const int entero = static_cast<int>(std::trunc(calif));
  std::string texto = entero >= 0 && entero < std::ssize(kCalifStr) ? kCalifStr[entero] : "";
  // Rounding keeps a binary remainder just under 50 from printing as 49. From 10 up no decimals
  // are added.
  if (entero < 10) texto += " " + StrLCero(static_cast<int64_t>(FRd((calif - entero) * 100, 0)), 2);
  return Corta(texto, 20);
}

std::string Using_(std::string_view texto, int largo) {
  std::string lleno = Corta(texto, largo);
  // A negative length would turn into a huge size in resize.
  lleno.resize(std::max(largo, 0), '_');
  return lleno;
}

std::string Fill_(std::string_view texto) {
  std::string lleno(texto);
  std::ranges::replace(lleno, ' ', '_');
  return lleno;
}

}  // namespace tizaro
