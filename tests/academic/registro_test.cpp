/*
 * Checks the student register (menu 1743): its rows, its closing summary and its page breaks. The
 * first test enrols students that fall under different counts and looks for chosen lines anywhere
 * in the output. The second fills just over one page and finds lines by index, which relies on a
 * heading of fixed height.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::IsSupersetOf;

// Repeats a string and not a char, because "═" takes three bytes in UTF-8 and std::string(ancho,
// c) could not hold it. A width of 0 gives an empty string.
std::string Caja(const std::string& borde, int ancho) {
  std::string linea;
  for (int i = 0; i < ancho; ++i) linea += borde;
  return linea;
}

TEST(Registro, TheRegisterCountsLegajosNotHeldSharedStudentsAndLeavings) {
  Escuela escuela;
  escuela.Puebla();
  escuela.Inscribe({kDocDni, 50'000'001}, "ROJAS ROCIO", 1, 401, 1);
  escuela.Inscribe({kDocDni, 50'000'002}, "ROJAS RAUL", 1, 401, 2);
  escuela.Cambia({kDocDni, 50'000'002}, [](TAlumno& raul) { raul.FEgreso = 20260305; });
  // Legajos 1, 2, 5 and 6 are in use, so 3 and 4 are the ones the summary reports as not held.
  escuela.Inscribe({kDocDni, 50'000'005}, "SOSA SOL", 2, 402, 5);
  escuela.Inscribe({kDocDni, 50'000'006}, "TAPIA TOMAS", 3, 401, 6);
  escuela.Inscribe({kDocDni, 50'000'010}, "VERA VILMA", 3, 405, 0);                         // shared with the Polimodal
  escuela.Cambia({kDocDni, 50'000'010}, [](TAlumno& vilma) { vilma.FEgreso = 20260310; });  // not counted as left
  escuela.Inscribe({kDocDni, 50'000'011}, "VIDAL VICTOR", 3, 401, 0);  // no legajo, and not shared: left out

  Puesto puesto(escuela);
  // The level is 4, and 405 is given as the grade of the students shared with the Polimodal.
  puesto.Menu(1743).Escribe("4\r405").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const std::string doble53 = Caja("═", 53);
  // The totals follow from one another: 6 legajos less 2 not held leave 4 enrolled, and less 1
  // leaving, 3 regular. Vilma is counted apart as shared, so her leaving date shows in her row but
  // not in the totals. For 401 the columns read 2 regular, 1 left and 3 in all.
  EXPECT_THAT(lineas, IsSupersetOf(std::vector<std::string>{
                          "|   2|02 03 20|" + std::string(35, ' ') + "|ROJAS RAUL                    | 50.000.002|" +
                              std::string(8, ' ') + "|F| |401    |05 03|_________|ALVAREZ JUAN                  | |" +
                              std::string(20, ' ') + "|MITRE 1                   |    |_______________|",
                          "|    |02 03 20|" + std::string(35, ' ') + "|VERA VILMA                    | 50.000.010|" +
                              std::string(8, ' ') + "|F| |405    |10 03|_________|DIAZ JUAN                     | |" +
                              std::string(20, ' ') + "|MITRE 3                   |    |MAT.COMP.POLIM.|",
                          "\x1bP\x12\f╒" + doble53 + "╕", "│            Resumen de Alumnos Inscriptos            │",
                          "│     Total de Legajos .................. :     6     │",
                          "│     Total de Legajos No Habilitados ... :     2     │",
                          "│       (3, 4                            )            │",
                          "│     Alumnos Compartidos con Polimodal.. :     1     │",
                          "│     Total de Alumnos Inscriptos ....... :     4     │",
                          "│     Total de Alumnos dados de Baja .... :     1     │",
                          "│     Total de Alumnos Regulares ........ :     3     │",
                          "│     401 A            .................. :     2         1         3     │",
                          "│     402 A            .................. :     1         0         1     │"}));
  // Neither the student without a legajo nor the shared grade's row in the summary.
  for (const std::string& linea : lineas) {
    EXPECT_EQ(linea.find("VIDAL"), std::string::npos);
    EXPECT_EQ(linea.find("│     405 A"), std::string::npos);
  }
}

TEST(Registro, APageHoldsFiftySevenStudentsAndClosesItsTable) {
  Escuela escuela;
  // One student more than a page holds, with legajos 1 to 58, so a row's number also tells its
  // place. Puebla is not called, so no other student shifts the rows.
  for (int legajo = 1; legajo <= 58; ++legajo)
    escuela.Inscribe({kDocDni, 50'000'000 + legajo}, "ALUMNO " + std::to_string(legajo), 1, 401, legajo);
  Puesto puesto(escuela);
  puesto.Menu(1743).Escribe("4").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  constexpr int kEncabezado = 9;  // the title, the district, and the seven lines of the columns
  ASSERT_GT(lineas.size(), kEncabezado + 57 + 2);
  EXPECT_EQ(lineas[kEncabezado].substr(0, 6), "|   1|");
  EXPECT_EQ(lineas[kEncabezado + 56].substr(0, 6), "|  57|");
  // The page's bottom border comes straight after student 57.
  EXPECT_EQ(lineas[kEncabezado + 57], "╘" + Caja("═", 231) + "╛");
  EXPECT_THAT(lineas[kEncabezado + 58], testing::StartsWith("\f\x1bP\x12\x1bw\x01"));
  // The second page starts at index 67 and repeats the nine heading lines, so student 58 is at 2 *
  // 9 + 58 = 76: two headings, 57 rows and one border come before.
  EXPECT_EQ(lineas[2 * kEncabezado + 58].substr(0, 6), "|  58|");
}

}  // namespace
}  // namespace tizaro
