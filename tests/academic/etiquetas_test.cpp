/*
 * Checks the address labels for students (menu 1241) and for families (menu 1242). Labels print
 * two across in rows of nine lines, so a label's place follows from its number, and the tests
 * index the printed lines that way. The fixture marks Dario as having left, and a test that needs
 * him clears the date again. Family runs show a list of marked students after CSave, which has to
 * be accepted before the device is chosen.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/grados.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

// A printed row of labels: two cells of 30 columns, each followed by a gap of 7.
std::string Fila(std::string_view izquierda, std::string_view derecha = "") {
  // The blanks are worked out from columns, not bytes. "ÉCIJA EVA" has ten bytes but nine columns,
  // so it gets 28 blanks to reach 37. A text may not exceed 37 columns, and an empty right cell
  // still yields its 37 blanks.
  const auto celda = [](std::string_view texto) {
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts each character
    // once.
    const auto columnas =
        std::ranges::count_if(texto, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return std::string(texto) + std::string(37 - columnas, ' ');
  };
  return celda(izquierda) + celda(derecha);
}

class Etiquetas : public testing::Test {
 protected:
  Etiquetas() {
    escuela.Puebla();
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260301; });
  }

  Escuela escuela;
};

TEST_F(Etiquetas, StudentLabelsGoTwoAcrossAndSkipThoseWhoLeft) {
  // Carla still carries grade 301 after its record is gone, so her label shows "*** Sin Grado *"
  // and leaves the teacher and grade name blank.
  Grado.Borra(Grado.Busca(301).value());
  Puesto puesto(escuela);
  puesto.Menu(1241).Tecla(CSave).Escribe("1");
  const std::string blanca = Fila("");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(Fila("ALVAREZ BETO", "ALVAREZ ANA"), Fila("101 A", "201 A"),
                          Fila("DOCENTE 101", "DOCENTE 201"), Fila("GRADO 101", "GRADO 201"), blanca,
                          Fila("N 1 | L    7 | G 101 | F    1", "N 2 | L   15 | G 201 | F    1"), blanca, blanca,
                          blanca, Fila("CASTRO CARLA"), Fila("*** Sin Grado *"), blanca, blanca, blanca,
                          Fila("N 3 | L    3 | G 301 | F    2"), blanca, blanca, blanca));
  // Back at the parameters, without the last sheet's progress.
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("Hasta Grado"));
  EXPECT_THAT(puesto.Pantalla(), testing::Not(testing::HasSubstr("Analizando")));
}

TEST_F(Etiquetas, ALevelAndAGradeRangeChooseAndTheSeventeenthLabelStartsANewBlock) {
  // The legajos run from 101 to 117. The labels come out in that order and not alphabetically,
  // which would put PEREZ 10 before PEREZ 2.
  for (int legajo = 1; legajo <= 17; ++legajo)
    escuela.Inscribe({kDocDni, 30'000'000 + legajo}, "PEREZ " + std::to_string(legajo), 9, 102, 100 + legajo);
  Puesto puesto(escuela);
  puesto.Menu(1241).Escribe("1\r102\r102").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Sixteen labels make eight rows of nine lines, 72 in all, and the seventeenth takes nine more.
  // The eighth row therefore starts at index 63 and the ninth at 72.
  ASSERT_EQ(lineas.size(), 72 + 9);
  EXPECT_EQ(lineas[63], Fila("PEREZ 15", "PEREZ 16"));
  EXPECT_EQ(lineas[72], Fila("PEREZ 17"));
}

TEST_F(Etiquetas, FamilyLabelsGoToTheParentWhoGetsTheMailOncePerFamily) {
  escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 0; });
  RFliaTipo castro = Flia.Busca(2).value();
  // Without street and number in the father's address, the label is headed "FAMILIA NRO     2" and
  // its address line stays blank.
  castro.Padre.Dir_Calle.clear();
  castro.Padre.Dir_Nro.clear();
  Flia.Refo(castro);
  escuela.Inscribe({kDocDni, 40'000'001}, "ÉCIJA EVA", 4, 305, 1);

  Puesto puesto(escuela);
  puesto.Menu(1242).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("√ 3     1  ÉCIJA EVA"));
  // The "\r" accepts the list of marked students and the "1" answers the device question.
  puesto.Escribe("\r1");
  const std::string blanca = Fila("");
  // Ana stands for her brother too: she has the lower document.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(Fila("ALVAREZ JUAN", "DIAZ JUAN"), Fila("MITRE 1", "MITRE 3"), Fila("ALVAREZ ANA", "DIAZ DARIO"),
                  Fila("201 AGRADO 201", "201 AGRADO 201"), Fila("DOCENTE 201", "DOCENTE 201"),
                  Fila("N 2 | L   15 | G 201 | F    1", "N 2 | L   20 | G 201 | F    3"), blanca, blanca, blanca,
                  Fila("ÉCIJA JUAN", "FAMILIA NRO     2"), Fila("MITRE 4"), Fila("ÉCIJA EVA", "CASTRO CARLA"),
                  Fila("305 AGRADO 305", "301 AGRADO 301"), Fila("DOCENTE 305", "DOCENTE 301"),
                  Fila("N 3 | L    1 | G 305 | F    4", "N 3 | L    3 | G 301 | F    2"), blanca, blanca, blanca));
}

TEST_F(Etiquetas, AnUpperNameTakesEveryNameThatBeginsWithIt) {
  escuela.Inscribe({kDocDni, 40'000'001}, "MUÑOZ MIA", 7, 305, 1);
  escuela.Inscribe({kDocDni, 40'000'002}, "MUSTO MAX", 8, 305, 2);
  escuela.Inscribe({kDocDni, 40'000'003}, "NAVARRO NOE", 9, 305, 3);
  Puesto puesto(escuela);
  // Five fields are skipped before the lower name M and the upper name MU. Compared plainly, MUSTO
  // would sort after MU and be lost; here the upper name works as a prefix, and only NAVARRO falls
  // outside.
  puesto.Menu(1242).Escribe("\r\r\r\r\rM\rMU").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("MUNOZ MIA"));
  EXPECT_THAT(puesto.Pantalla(), testing::Not(testing::HasSubstr("NAVARRO")));
  // Unmarked, Musto gets no label.
  puesto.Tecla(CNext).Escribe(" \r1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Nine lines are a single row, and index 2 is the student's name, below the parent and the
  // address.
  ASSERT_EQ(lineas.size(), 9);
  EXPECT_EQ(lineas[2], Fila("MUNOZ MIA"));
}

TEST_F(Etiquetas, AFamilyLabelRunAfterACancelledOneStillPrints) {
  Puesto puesto(escuela);
  puesto.Menu(1242).Tecla(CSave).Escribe("\r").Tecla(CEsc);  // no device: back at the parameters
  // The second run starts from the parameters still on the screen, without Menu, and the list must
  // be accepted again before the device is given.
  puesto.Tecla(CSave).Escribe("\r1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_EQ(lineas.size(), 9);  // one row: Ana for family 1, Carla for family 2
  EXPECT_EQ(lineas[2], Fila("ALVAREZ ANA", "CASTRO CARLA"));
}

}  // namespace
}  // namespace tizaro
