/*
 * Checks the arithmetic and wording of a transcript on lists built in memory by Fila, with no
 * workstation or tables. OrdenaLineas sorts the lines and drops repeats, and Promedio,
 * PromedioGral, Cursado and CursoCompleto are then asked about its result. The text helpers are
 * checked apart, on plain figures and strings.
 */
#include "academic/analitico.h"

#include <gmock/gmock.h>

namespace tizaro {
namespace {

RAnaliTipo Fila(int ciclo, int ano, int asignatura, double calif, int condicion = cdRegular,
                int estado = anSt_EsteColegio) {
  return {
      .Ciclo = ciclo, .Ano = ano, .Asignatura = asignatura, .Condicion = condicion, .Calif = calif, .Estado = estado};
}

TEST(Promedios, AYearAveragesItsMarksInFiguresAndTheGeneralOneItsRoundedYears) {
  const TLineCol lineas = OrdenaLineas({
      Fila(2025, 2, 2, 6.25), Fila(2024, 1, 1, 8), Fila(2024, 1, 2, 7.5), Fila(2024, 1, 3, 0),
      Fila(2024, 1, 4, 14),                      // MB counts in neither average
      Fila(2025, 2, 1, 9), Fila(2025, 2, 1, 1),  // the same subject twice: the first stays
  });
  // Seven lines went in; the second one for subject 1 of 2025 is gone.
  ASSERT_EQ(lineas.size(), 6);
  EXPECT_EQ(lineas.front().Ciclo, 2024);
  EXPECT_EQ(lineas.back().Calif, 6.25);
  EXPECT_DOUBLE_EQ(Promedio(lineas, 2024, 1), 15.5 / 3);  // the subject without a mark counts as 0
  EXPECT_DOUBLE_EQ(Promedio(lineas, 2025, 2), 7.625);
  // No lines give 0, not a division by zero.
  EXPECT_EQ(Promedio(lineas, 2026, 3), 0);
  // 5.17 and 7.63, each rounded before the mean.
  EXPECT_DOUBLE_EQ(PromedioGral(lineas), (5.17 + 7.63) / 2);
  EXPECT_TRUE(Cursado(lineas, 2025, 2));
  EXPECT_FALSE(Cursado(lineas, 2025, 1));
}

TEST(Promedios, AnOwedSubjectOrARulingChangesTheAverages) {
  TLineCol lineas =
      OrdenaLineas({Fila(2024, 1, 1, 8), Fila(2025, 2, 1, 6), Fila(2025, 2, 2, 9, cdRegular, anSt_DictInterno)});
  // One ruling empties the whole year: the 6 and the 9 do not become 7.5.
  EXPECT_EQ(Promedio(lineas, 2025, 2), 0);
  EXPECT_EQ(PromedioGral(lineas), 8);  // the year with a ruling is left out
  lineas.push_back(Fila(2026, 3, 1, 0, cdAdeuda));
  EXPECT_FALSE(CursoCompleto(lineas, 2026, 3));
  EXPECT_TRUE(CursoCompleto(lineas, 2024, 1));
  EXPECT_EQ(PromedioGral(lineas), 0);
}

TEST(TextosDelAnalitico, MarksInWordsAndStruckBlanks) {
  // 8.29 has no exact binary form and its fraction times 100 falls just short of 29, so cutting
  // instead of rounding would print OCHO 28.
  const std::pair<double, const char*> kCasos[] = {{7.5, "SIETE 50"},     {7, "SIETE 00"},     {8.29, "OCHO 29"},
                                                   {0.05, "CERO 05"},     {10, "DIEZ"},        {14, "MUY BUENO"},
                                                   {15, "MUY BUEN DES."}, {17, "REGULAR DES."}};
  for (const auto& [nota, palabras] : kCasos) EXPECT_EQ(CalifTxt(nota), palabras) << nota;
  EXPECT_EQ(Using_("AB", 5), "AB___");
  EXPECT_EQ(Using_("ABCDEF", 3), "ABC");
  EXPECT_EQ(Fill_("ESC N 5 "), "ESC_N_5_");
}

}  // namespace
}  // namespace tizaro
