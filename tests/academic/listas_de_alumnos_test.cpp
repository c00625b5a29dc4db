/*
 * Checks three student lists: the general one (menu 1231), the wider one by family (menu 1232) and
 * the class list (menu 1252). The fixture fills the school and marks Dario as having left on 1
 * March 2026, which the lists treat differently. Each test types the parameters, saves with CSave
 * and compares the printed lines, control codes included.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string kRaya(80, '-');
// Stops just before the sheet number, which the tests append.
const std::string kTitulo = "LISTADO DE ALUMNOS  --  COLEGIO DE PRUEBA               16/03/26 - Hoja Nro.: ";

class ListasDeAlumnos : public testing::Test {
 protected:
  ListasDeAlumnos() {
    escuela.Puebla();
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260301; });
  }

  Escuela escuela;
};

TEST_F(ListasDeAlumnos, TheGeneralListLeavesOutThoseWhoLeftUnlessAskedForADate) {
  Puesto puesto(escuela);
  // CSave straight away accepts the parameters as offered. The list then runs by name across the
  // levels and leaves Dario out.
  puesto.Menu(1231).Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x12\x1bP" + kTitulo + "1", kRaya,
                          "Niv/Leg. Apellido y nombre               Nro.Dto. Flia.          Observ.", kRaya,
                          " 2   15 ALVAREZ ANA                      45000015    1      ...................",
                          " 1    7 ALVAREZ BETO                     48000007    1      ...................",
                          " 3    3 CASTRO CARLA                     42000003    2      ...................", "\x12\f"));

  // Dario left on the 1st of March: by then he is a leaving; the day before he still attends.
  puesto.Menu(1231).Escribe("N\r\r\r010326").Tecla(CSave).Escribe("1");
  // Four heading lines and the rows of Ana, Beto and Carla come first, so Dario is at index 7.
  EXPECT_EQ(puesto.LineasImpresas().at(7),
            " 2   20 DIAZ DARIO                       46000020    3      BAJA - 01/03/26");
  puesto.Menu(1231).Escribe("N\r\r\r280226").Tecla(CSave).Escribe("1");
  // On the day before the leaving his row is present but has neither the BAJA note nor the dots
  // that the others get.
  EXPECT_EQ(puesto.LineasImpresas().at(7), " 2   20 DIAZ DARIO                       46000020    3 ");
}

TEST_F(ListasDeAlumnos, CodeGradeAndNotesWidenTheListByFamily) {
  // Family 0 means no family: it prints as "...." and sorts before family 1.
  escuela.Inscribe({kDocDni, 40'000'001}, "ZAPATA ZOE", 0, 305, 9);
  Puesto puesto(escuela);
  puesto.Menu(1232).Escribe("\rS\r2\r\rS\rS").Tecla(CSave).Escribe("1");
  // ESC M selects 12 characters per inch, so 96 columns take the same eight inches as 80 columns
  // at 10 per inch.
  const std::string raya(96, '-');
  const std::string lleno = "P               ";
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAreArray<std::string>(
          {"\x12\x1bM" + kTitulo + "1", raya,
           "Niv/Leg. Apellido y nombre               Nro.Dto. Flia.    Código         Grado         Observ.", raya,
           " 3    9 ZAPATA ZOE                       40000001 .... " + lleno + "305 A           .........", "",
           " 2   15 ALVAREZ ANA                      45000015    1 " + lleno + "201 A           .........", "",
           " 1    7 ALVAREZ BETO                     48000007    1 " + lleno + "101 A           .........", "",
           " 3    3 CASTRO CARLA                     42000003    2 " + lleno + "301 A           .........", "",
           "\x12\f"}));
}

TEST_F(ListasDeAlumnos, TheClassListIsByStudentNumberAndMarksAMissingOne) {
  // With legajo 0, Zoe prints as "____" and comes first although her name is last, because the
  // list goes by number. Dario stays on this list in spite of his leaving date.
  escuela.Inscribe({kDocDni, 40'000'001}, "ZAPATA ZOE", 3, 201, 0);
  Puesto puesto(escuela);
  puesto.Menu(1252).Escribe("201").Tecla(CSave).Escribe("1");
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre("\x1bP\x12" + kTitulo + "1", kRaya, "Sala/Grado/Año : 201 A - GRADO 201 Docente : DOCENTE 201", kRaya,
                  "Leg. Apellido y Nombre               Documento           Observaciones", kRaya,
                  "____ ZAPATA ZOE                       40000001      ........................",
                  "  15 ALVAREZ ANA                      45000015      ........................",
                  "  20 DIAZ DARIO                       46000020      ........................", "\x1bP\f"));
}

TEST_F(ListasDeAlumnos, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1252).Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  puesto.Menu(1231).Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  // Checked once after both escapes, so it covers the class list as well as the general one.
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
