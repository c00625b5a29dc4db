/*
 * Fills in, searches and deletes teachers through their window, and checks the result in the table
 * or on the screen. The form is reached by number, and letters typed in place of the number open a
 * search by name.
 */
#include "tables/staff/docentes.h"

#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

class Docentes : public testing::Test {
 protected:
  Escuela escuela;
};

TEST_F(Docentes, ATeacherIsAddedAndDeleted) {
  Puesto puesto(escuela);
  puesto.Menu(261).Escribe("12\rPEREZ LAURA\r2\r999\r25123456\r\r5000\r010180\rROSARIO\r");
  EXPECT_EQ(puesto.Beeps(), 1);  // a document number out of bounds
  // CNext passes over a title, so this one is stored in Titulos[1]. Two-digit years fall in either
  // century: 80 was read as 1980, and 00 is 2000.
  puesto.Escribe("SANTA FE\r\rSAN MARTIN 10\r").Tecla(CNext).Escribe("Maestra\r020200\rIFD 5\r").Tecla(CSave);
  const std::optional<RDocenTipo> laura = Docen.Busca(12);
  ASSERT_TRUE(laura);
  EXPECT_EQ(laura->Nombre, "PEREZ LAURA");
  EXPECT_EQ(laura->Doc, (DocTipo{kDocDni, 25123456}));
  EXPECT_EQ(laura->Registro, 5000);
  EXPECT_EQ(laura->Nac, (NacimientoTipo{19800101, "ROSARIO", "SANTA FE", ""}));
  EXPECT_EQ(laura->Domicilio, "SAN MARTIN 10");
  EXPECT_EQ(laura->Titulos[1], (TituloRec{"Maestra", 20000202, "IFD 5"}));

  puesto.Escribe("12\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado del Docente PEREZ LAURA"));
  // Any doubt is settled by this answer: n keeps the teacher on the screen, and only s deletes.
  EXPECT_THAT(puesto.Escribe("n").Pantalla(), HasSubstr("PEREZ LAURA"));
  puesto.Tecla(CBorra).Escribe("s");
  EXPECT_FALSE(Docen.Busca(12));
}

TEST_F(Docentes, TheSearchGoesByNameAndGivesTheNumber) {
  // The names run in the opposite order to the numbers, so the test can tell a move by name from
  // one by number.
  Docen.Graba({.Legajo = 5, .Nombre = "ZAPATA ANA"});
  Docen.Graba({.Legajo = 9, .Nombre = "GOMEZ LUIS"});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(261).Escribe("A\r").Pantalla(), HasSubstr(" Búsqueda de Docentes "));
  puesto.Tecla(CNext).Tecla(CEnter);
  EXPECT_THAT(puesto.Linea(4), HasSubstr(" Número de Legajo  :    5"));
  EXPECT_THAT(puesto.Linea(6), HasSubstr("ZAPATA ANA"));
  EXPECT_THAT(puesto.Tecla(CAnt).Linea(6), HasSubstr("ZAPATA ANA"));
  EXPECT_EQ(puesto.Beeps(), 1);  // no teacher before number 5
  EXPECT_THAT(puesto.Tecla(CEsc).Escribe("ZAP\r").Tecla(CEnter).Linea(6), HasSubstr("ZAPATA ANA"));
  // By name nobody follows ZAPATA; by number, 9 comes after 5.
  EXPECT_THAT(puesto.Tecla(CSig).Linea(6), HasSubstr("GOMEZ LUIS"));
}

}  // namespace
}  // namespace tizaro
