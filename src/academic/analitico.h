// What the two official transcripts share: a student's results in order, the averages, and the way marks and texts
// are written on the pre-printed sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/academic/asignaturas.h"

namespace tizaro {

// A student's results by school year and subject number.
using TLineCol = std::vector<RAnaliTipo>;
TLineCol OrdenaLineas(std::vector<RAnaliTipo> filas);
TLineCol LeeLineas(DocTipo documento);

// Whether the student has results in that year of study of that school year.
bool Cursado(const TLineCol& lineas, int ciclo, int ano);
// Whether no subject of it is owed.
bool CursoCompleto(const TLineCol& lineas, int ciclo, int ano);
// The mean of its marks in figures, a subject without a mark counting as 0. A year with a subject passed by internal
// ruling has none (0).
double Promedio(const TLineCol& lineas, int ciclo, int ano);
// The mean of the years' averages, each rounded to the hundredth first; 0 as soon as one year owes a subject.
double PromedioGral(const TLineCol& lineas);

// The mark in words: "SIETE 50", "DIEZ", "MUY BUENO".
std::string CalifTxt(double calif);
// Filled out with "_" to `largo`, or cut to it, as the blanks of the sheet are struck through.
std::string Using_(std::string_view texto, int largo);
// Every blank as "_".
std::string Fill_(std::string_view texto);

// What the school types on the screen before printing. Each transcript uses some of these.
struct TParam {
  std::string Serie, RE, LMNro, LMFolio;
  std::string ColeLinea1, ColeLinea2;
  std::string Nombre;
  std::string Nacimiento, TextoPromedio;
  std::string Enc1, Enc2;
  std::string Pie1, Pie2, Pie3, Pie4, Pie5;
};

}  // namespace tizaro
