/*
 * Checks the daily attendance sheet (menu 212) and the summary of a period (menu 213). Sheets
 * built by Hoja are stored in the global Asis table, and Puesto then types level and dates and
 * starts the report. Both reports keep to the level and period asked for, work out absences as
 * enrolled minus present, and add up a grade even when it has no record of its own. Other tests
 * cover a long day, an interruption and a missing end date.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/academic/asistencia.h"

namespace tizaro {
namespace {

using testing::ElementsAreArray;

// Each line holds the grade, those enrolled in V and M, and those present in V and M.
RAsisTipo Hoja(int nivel, Fecha fecha, std::initializer_list<RGr_Asis> lineas) {
  RAsisTipo hoja{nivel, fecha};
  // Lines are stored from index 1, and slot 0 is left as it was built.
  int numero = 1;
  for (const RGr_Asis& linea : lineas) hoja.Grados[numero++] = linea;
  return hoja;
}

const std::string k80(80, '=');
const std::string kGuiones80(80, '-');
const std::string k112(112, '=');

class InformesDeAsistencia : public testing::Test {
 protected:
  InformesDeAsistencia() {
    escuela.Puebla();
    // Since 203 has no record, its row prints "Error !!!" in place of the name, but its figures
    // still count in the totals.
    escuela.AltaGrado(202);  // 203 is not a grade
  }

  Escuela escuela;
};

TEST_F(InformesDeAsistencia, EachDayTakesHalfASheet) {
  Asis.Graba(Hoja(2, 20260316, {{201, 10, 12, 9, 11}, {202, 8, 7, 8, 5}, {203, 1, 0, 0, 0}}));
  Asis.Graba(Hoja(2, 20260401, {{201, 1, 1, 1, 1}}));  // after the period
  Asis.Graba(Hoja(3, 20260316, {{301, 1, 1, 1, 1}}));  // of another level
  Puesto puesto(escuela);
  puesto.Menu(212).Escribe("2\r010326\r310326").Tecla(CSave).Escribe("1");
  // The zero byte is added as a one-character string because a literal would end there. ESC C NUL
  // 6 sets a form length of six inches, half of a twelve-inch sheet. The literal is split before
  // the C, which would otherwise be read as a hex digit.
  const std::string lineas[] = {
      "\x1bM\x12\x1b"
      "C" +
          std::string(1, '\0') +
          "\x06"
          "DIARIO DE ASISTENCIA - COLEGIO DE PRUEBA              - Nivel: PRIMARIO        - Fecha: 16/03/26\x1bP",
      k80,
      "                 |  Inscriptos  |  Presentes   |   Ausentes   |  ",
      "   G R A D O S   |--------------|--------------|--------------| OBSERVACIONES",
      "                 |  V |  M |  T |  V |  M |  T |  V |  M |  T |",
      k80,
      " 201 A           | 10 | 12 | 22 |  9 | 11 | 20 |  1 |  1 |  2 |GRADO 201",
      kGuiones80,
      " 202 A           |  8 |  7 | 15 |  8 |  5 | 13 |  0 |  2 |  2 |GRADO 202",
      kGuiones80,
      " Error !!!       |  1 |  0 |  1 |  0 |  0 |  0 |  1 |  0 |  1 |",
      k80,
      " T O T A L E S   | 19 | 19 | 38 | 17 | 16 | 33 |  2 |  3 |  5 |",
      k80 + "\f\f",  // one day alone: the sheet is fed out whole
  };
  EXPECT_THAT(puesto.LineasImpresas(), ElementsAreArray(lineas));
}

TEST_F(InformesDeAsistencia, ALongDayTakesAWholeSheet) {
  RAsisTipo larga{2, 20260317};
  // Fourteen grades, 201 to 214, are too many for half a sheet, while the days before and after
  // have one grade each.
  for (int numero = 1; numero <= 14; ++numero) larga.Grados[numero] = {200 + numero, 1, 1, 1, 1};
  Asis.Graba(Hoja(2, 20260316, {{201, 1, 1, 1, 1}}));
  Asis.Graba(larga);
  Asis.Graba(Hoja(2, 20260318, {{201, 1, 1, 1, 1}}));
  Puesto puesto(escuela);
  puesto.Menu(212).Escribe("2\r010326\r310326").Tecla(CSave).Escribe("1");
  const std::string impreso = puesto.Impreso();
  // Three days give three form feeds. The last closing rule is followed by just one, where a day
  // printed alone gets two.
  EXPECT_EQ(std::ranges::count(impreso, '\f'), 3);
  EXPECT_TRUE(impreso.ends_with(k80 + "\f"));
}

// Enrolment is the latest one on a sheet, so 201 shows 11 and not 10, and 202 keeps its 8 from the
// first day. Attendance and absences are sums: for 201 in V, 9 + 10 = 19 and 1 + 1 = 2.
TEST_F(InformesDeAsistencia, TheSummaryAddsUpThePeriodByGrade) {
  Asis.Graba(Hoja(2, 20260316, {{201, 10, 12, 9, 11}, {202, 8, 7, 8, 5}}));
  // The enrolment changed, 202 was not on the sheet and 203 had nobody enrolled.
  Asis.Graba(Hoja(2, 20260317, {{201, 11, 12, 10, 12}, {203, 0, 0, 0, 0}}));
  Puesto puesto(escuela);
  puesto.Menu(213).Escribe("2\r010326\r310326").Tecla(CSave).Escribe("1");
  // The mean divides by the two days of the period, even for 202, which was on one sheet: 8 / 2 =
  // 4,0. The percentage is attendance over attendance plus absences, so 19 / 21 gives 90,5. With
  // nobody enrolled that divisor is zero, and the percentages of 203 stay blank.
  const std::string lineas[] = {
      "\x1bP\x0f\x1b"
      "C" +
          std::string(1, '\0') +
          "\x0c"
          "RESUMEN DE ASISTENCIAS - COLEGIO DE PRUEBA              - Nivel: PRIMARIO        - Período: 01/03/26 "
          "al 31/03/26",
      k112,
      "|                 |  Inscriptos  |Suma Asistencias |Suma Inasistenc. |    Asist.Media     |     % de "
      "Asist.    |",
      "|   G R A D O S   |--------------|-----------------|-----------------|--------------------|-----------"
      "---------|",
      "|                 |  V |  M |  T |  V  |  M  |  T  |  V  |  M  |  T  |   V  |   M  |   T  |   V  |   "
      "M  |   T  |",
      k112,
      "| 201 A           | 11 | 12 | 23 |  19 |  23 |  42 |   2 |   1 |   3 |  9,5 | 11,5 | 21,0 | 90,5 | 95,8 | "
      "93,3 |GRADO 201",
      std::string(112, '-'),
      "| 202 A           |  8 |  7 | 15 |   8 |   5 |  13 |   0 |   2 |   2 |  4,0 |  2,5 |  6,5 |100,0 | 71,4 | "
      "86,7 |GRADO 202",
      std::string(112, '-'),
      "| Error !!!       |  0 |  0 |  0 |   0 |   0 |   0 |   0 |   0 |   0 |  0,0 |  0,0 |  0,0 |      |      | "
      "     |",
      k112,
      "| T O T A L E S   | 19 | 19 | 38 |  27 |  28 |  55 |   2 |   3 |   5 | 13,5 | 14,0 | 27,5 | 93,1 | 90,3 | "
      "91,7 |",
      k112 + "\f",
  };
  EXPECT_THAT(puesto.LineasImpresas(), ElementsAreArray(lineas));
}

TEST_F(InformesDeAsistencia, AnAbandonedSummaryPrintsNothing) {
  Asis.Graba(Hoja(2, 20260316, {{201, 10, 12, 9, 11}}));
  Asis.Graba(Hoja(2, 20260317, {{201, 10, 12, 9, 11}}));
  Puesto puesto(escuela);
  // The interruption is set up before the "1" that starts the report, so that it can strike during
  // that run.
  puesto.Menu(213).Escribe("2\r010326\r310326").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1").Tecla(CSave);
  EXPECT_TRUE(puesto.Trabajos().empty());
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(InformesDeAsistencia, NoEndDateNoReport) {
  // This sheet lies after the start date, so it is the missing end date that stops the report, not
  // a lack of data.
  Asis.Graba(Hoja(2, 20260316, {{201, 10, 12, 9, 11}}));
  Puesto puesto(escuela);
  puesto.Menu(213).Escribe("2\r010326\r").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
