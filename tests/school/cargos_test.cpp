/*
 * Works the window of a teacher's posts from the keyboard and compares the screen, the stored rows
 * and the printed page. Changes gather in the list on the screen and reach the table only when the
 * list is left, so the tests look at the table before and after that last ESC. The teacher is
 * stored first because the window is opened by teacher number.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/staff/docentes.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class Cargos : public testing::Test {
 protected:
  Cargos() { Docen.Graba({.Legajo = 3, .Nombre = "PEREZ LAURA"}); }

  Escuela escuela;
};

// Today is 16/03/2026.
TEST_F(Cargos, PostsAreEditedInTheListAndWrittenOnLeaving) {
  Cargo.Graba({.Legajo = 3, .FAlta = 20000301, .FBaja = 20000331, .Cargo = "MG", .Situacion_1 = "Titular"});
  Puesto puesto(escuela);
  puesto.Menu(262).Escribe("3\r");
  EXPECT_THAT(puesto.Linea(6), HasSubstr("PEREZ LAURA"));
  EXPECT_THAT(puesto.Linea(10), HasSubstr("01/03/00 31/03/00     MG   SUB   Titular"));
  // A second post on the same day, and one whose end comes before its start.
  puesto.Tecla(CIns);
  EXPECT_EQ(puesto.Texto({8, 5}, 2), "┌─");  // the post window, framed in a single line
  puesto.Escribe("010300\r150300\r\rDIR\rSuplente\r\r").Tecla(CSave);
  // The end, 1 March, comes before the start, 1 April, and is refused. ESC clears the message, and
  // 0 then leaves the post without an end, shown as question marks.
  puesto.Tecla(CIns).Escribe("010426\r010326\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("La fecha de baja debe ser posterior a la de Alta."));
  puesto.Tecla(CEsc).Escribe("0\r").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(12), HasSubstr("01/04/26 ????????"));
  // The first post is deleted: it is marked, and stays until the list is left.
  puesto.Tecla(CHome).Tecla(CEnter).Tecla(CBorra);
  // It goes after the other post of its day.
  EXPECT_THAT(puesto.Linea(11), HasSubstr("Titular" + std::string(28, ' ') + " *"));
  // The table still holds just the first post: neither the two new ones nor the deletion have been
  // written.
  EXPECT_EQ(Cargo.Con(3).Lista().size(), 1);

  puesto.Tecla(CEsc);
  EXPECT_THAT(Cargo.Con(3).Lista(),
              ElementsAre(AllOf(Field(&RCargoTipo::FAlta, 20000301), Field(&RCargoTipo::Cargo, "DIR"),
                                Field(&RCargoTipo::FBaja, 20000315)),
                          AllOf(Field(&RCargoTipo::FAlta, 20260401), Field(&RCargoTipo::FBaja, 0))));
}

TEST_F(Cargos, TwoPostsOnOneDayAreBothKept) {
  Puesto puesto(escuela);
  puesto.Menu(262).Escribe("3\r");
  puesto.Tecla(CIns).Escribe("010300\r\r\rA\r").Tecla(CSave);
  puesto.Tecla(CIns).Escribe("010300\r\r\rB\r").Tecla(CSave).Tecla(CEsc);
  // Both rows share teacher and start date, and Linea is what tells them apart.
  EXPECT_THAT(Cargo.Con(3).Lista(), ElementsAre(Field(&RCargoTipo::Linea, 0), Field(&RCargoTipo::Linea, 1)));
}

TEST_F(Cargos, TheSeniorityIsShownByKindOfPost) {
  Cargo.Graba({.Legajo = 3, .FAlta = 20000301, .FBaja = 20000310, .Tipo = tcNSUB});
  Cargo.Graba({.Legajo = 3, .FAlta = 20000501, .FBaja = 20000505, .Tipo = tcNSUB, .Otro_Colegio = 'X'});
  // A leave with no post under it has no valid length, which gives the ERROR cells below. It
  // spoils the General row too, while a kind with no posts at all shows zeros.
  Cargo.Graba({.Legajo = 3, .FAlta = 20000601, .FBaja = 20000601, .Cargo_Lic = clLicencia, .Tipo = tcNSBLE});
  Puesto puesto(escuela);
  puesto.Menu(262).Escribe("3\r").Tecla(CF8);
  EXPECT_EQ(puesto.Texto({5, 9}, 2), "┌─");  // framed in a single line
  const std::string error = "ERROR │ ERROR │ ERROR ";
  EXPECT_THAT(puesto.Linea(14), HasSubstr(" SUB                │    0  │    0  │    0  ║    0  │    0  │    0"));
  // The left half counts this school alone, 10 days. The right half adds the 5 days at the other
  // school.
  EXPECT_THAT(puesto.Linea(15), HasSubstr(" NSUB               │    0  │    0  │   10  ║    0  │    0  │   15"));
  EXPECT_THAT(puesto.Linea(16), HasSubstr(" NSBLE              │ " + error + "║ " + error));
  EXPECT_THAT(puesto.Linea(18), HasSubstr(" General            │ " + error + "║ " + error));
  puesto.Tecla(CEsc).Tecla(CF9).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(), Contains(HasSubstr("Docente   : (   3) PEREZ LAURA")));
  // This must equal a whole printed line, on which the frame characters of the screen become plain
  // bars.
  EXPECT_THAT(puesto.LineasImpresas(),
              Contains("       NSUB               |    0  |    0  |   10  ||    0  |    0  |   15"));
}

}  // namespace
}  // namespace tizaro
