/*
 * Checks the birthday list, first through its date helpers and then as a printed report. The
 * fixture gives chosen birth dates to students and parents, and the tests type a range and level 2
 * into menu 1235. Students and parents are matched by month and day, and a parent also needs a
 * child in the level. The tests read either the printed lines or the screen at the moment of the
 * beep.
 */
#include <gmock/gmock.h>

#include "academic/lists/listas.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kRaya(80, '-');

// The underlined, double-width line that opens a day.
std::string Dia(const std::string& dia) {
  // The closing codes contain a zero byte, which would end an ordinary literal, so the length 6 is
  // given: ESC, '-', NUL, ESC, 'F' and newline. The literals are split after \x1b because E and F
  // are hex digits and would be read as part of the escape.
  return "\n\x0e\x1b"
         "E\x1b-\x01" +
         dia +
         std::string(
             "\x1b-\0\x1b"
             "F\n",
             6);
}

// Dates are yyyymmdd and only the last four digits are compared. 19850301 falls within 19990301 to
// 20000331 because 0301 lies between 0301 and 0331. MCumple takes that month and day number, so
// 310 gives "10/03".
TEST(Cumple, OnlyTheMonthAndDayCount) {
  EXPECT_TRUE(Cumple(20190310, 20260301, 20260331));
  EXPECT_TRUE(Cumple(19850301, 19990301, 20000331));
  EXPECT_FALSE(Cumple(20190401, 20260301, 20260331));
  EXPECT_FALSE(Cumple(20191220, 20261215, 20270115));  // a range over New Year takes nobody
  EXPECT_EQ(MCumple(310), "10/03");
  EXPECT_EQ(MCumple(1225), "25/12");
}

// Puts Ana, Dario, Zoe and Ana's mother on 10 March, Carla's father on the 12th and Dario's father
// on the 15th, so that one March range meets each case.
class Cumpleanos : public testing::Test {
 protected:
  Cumpleanos() {
    escuela.Puebla();
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Nacimiento.Fecha = 20190310; });
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.Nacimiento.Fecha = 20180310; });
    escuela.Inscribe({kDocDni, 40'000'001}, "ZAPATA ZOE", 9, 201, 0);  // shared: no legajo in this level
    escuela.Cambia({kDocDni, 40'000'001}, [](TAlumno& zoe) { zoe.Nacimiento.Fecha = 20190310; });
    CambiaPadres(1, 0, 19850310);
    CambiaPadres(2, 19790312, 0);  // Carla's father: his daughter is in another level
    CambiaPadres(3, 19800315, 0);
  }

  // Edits a copy of the family and writes it back with Refo; without that call the table would
  // keep the old dates. Both dates are overwritten, so a 0 also clears what that parent had. The
  // family must already exist, because value() is taken unchecked.
  static void CambiaPadres(int numero, Fecha padre, Fecha madre) {
    RFliaTipo familia = Flia.Busca(numero).value();
    familia.Padre.Nacimiento.Fecha = padre;
    familia.Madre.Nacimiento.Fecha = madre;
    Flia.Refo(familia);
  }

  Escuela escuela;
};

TEST_F(Cumpleanos, ParentsComeFirstOnTheirDayAndOnlyWithAChildInTheLevel) {
  Puesto puesto(escuela);
  // The range is typed for 1999, yet it finds students born in 2018 and 2019, since the year plays
  // no part.
  puesto.Menu(1235).Escribe("010399\r310399\r2").Tecla(CSave).Escribe("1");
  const std::string puntos = "    ..........";
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x1bP\x12"
                          "CUMPLEAÑOS  --  COLEGIO DE PRUEBA               16/03/26 - Hoja Nro.: 1",
                          kRaya, "                           Nivel : PRIMARIO", kRaya,
                          "  Familia  Apellido y Nombre              Legajo Sala/Grado/Año      Observ.", kRaya,
                          Dia("10/03"), "      1    ALVAREZ MARIA                      ****  MAMA  ****  " + puntos,
                          "          (ALVAREZ ANA                        15 201 A          )", "",
                          "      1    ALVAREZ ANA                        15 201 A          " + puntos, "",
                          "      3    DIAZ DARIO                         20 201 A          " + puntos, "", Dia("15/03"),
                          "      3    DIAZ JUAN                          ****  PAPA  ****  " + puntos,
                          "          (DIAZ DARIO                         20 201 A          )", "", "\f"));
}

// The notice beeps, stays five seconds and goes by itself: no key is asked for.
TEST_F(Cumpleanos, NobodyInTheRangeIsReportedAndNothingPrints) {
  Puesto puesto(escuela);
  // From 15 December to 15 January the start is greater than the end once the years are dropped,
  // so nobody can match.
  puesto.Menu(1235).Escribe("151299\r150100\r2").Tecla(CSave).Escribe("1");
  // Reads the screen as it stood when the beep sounded, because the notice has gone by the time
  // the menu is back.
  EXPECT_THAT(puesto.PantallaAlSonar(), HasSubstr("Error en TurboSort : 1"));
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_EQ(puesto.Impreso(), "");
}

}  // namespace
}  // namespace tizaro
