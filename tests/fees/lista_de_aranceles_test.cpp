// The printed fee table: what each level's items cost, fee by fee.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// "- - - ..." in that many columns.
std::string Punteada(int largo) {
  std::string raya;
  while (static_cast<int>(raya.size()) < largo) raya += "- ";
  // An odd width overshoots by one in the loop: 85 builds 86 characters, and the cut leaves a line
  // ending in a dash.
  return raya.substr(0, largo);
}

TEST(ListaDeAranceles, ShowsTheItemsThatCostSomethingSideBySide) {
  Escuela escuela;
  // The range typed below runs from 14/25 to 2/26, so the year has to order before the number for
  // this fee to come first.
  escuela.FijaArancel(Cuota(14, 2025), 1, {90});
  escuela.FijaArancel(Cuota(0, 2026), 1, {1000, 200});
  escuela.FijaArancel(Cuota(0, 2026), 2, {1500});
  escuela.FijaArancel(Cuota(1, 2026), 1, {0});  // nothing to show
  // The zeros keep their places, so the 50 prints as ITEM 3, not ITEM 1.
  escuela.FijaArancel(Cuota(2, 2026), 1, {0, 0, 50});
  escuela.FijaArancel(Cuota(2, 2026), 2, {300});
  ASSERT_TRUE(Materia.Guarda({Cuota(2, 2026), 2}));  // an amount without a name is left out
  escuela.FijaArancel(Cuota(3, 2026), 1, {5});       // past the range

  Puesto puesto(escuela);
  puesto.Menu(1736).Escribe("14\r25\r2\r26\r1\r2").Tecla(CSave).Escribe("1");
  // Five columns for the fee and 40 for each level (3 of separator, 25 of name, 12 of amount): 5 +
  // 2 * 40 = 85.
  const std::string raya = Punteada(85);
  // A level with nothing on a row still fills its 40 columns, which keeps the row as wide as the
  // rule.
  const std::string vacio = " | " + Blancos(25 + 12);
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre("\x1bP\x0fLISTADO DE MATERIAS Y ARANCELES --  " + Izq("COLEGIO DE PRUEBA", 32) + Blancos(20) +
                      "--  16/03/26  --  Hoja Nro.:  1",
                  raya, "Cuota |       Nivel 1 : " + Izq("INICIAL", 22) + "|       Nivel 2 : " + Izq("PRIMARIO", 22),
                  raya,                                                     //
                  "14/25 | " + Izq("ITEM 1", 25) + "       90,00" + vacio,  //
                  raya, " 0/26 | " + Izq("ITEM 1", 25) + "    1.000,00 | " + Izq("ITEM 1", 25) + "    1.500,00",
                  Blancos(5) + " | " + Izq("ITEM 2", 25) + "      200,00" + vacio,  //
                  raya,                                                             //
                  " 2/26 | " + Izq("ITEM 3", 25) + "       50,00" + vacio,          //
                  raya + "\f"));

  // Four levels do not fit in pica.
  puesto.Menu(1736).Escribe("0\r26\r0\r26\r1\r4").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas().at(0), StartsWith("\x1bP\x0f\x1bMLISTADO"));
  // The same sum for four levels: 5 + 4 * 40 = 165.
  EXPECT_EQ(puesto.LineasImpresas().at(1), Punteada(165));
}

TEST(ListaDeAranceles, AYearIsTypedInTwoDigits) {
  Escuela escuela;
  escuela.FijaArancel(Cuota(0, 2089), 1, {10});
  Puesto puesto(escuela);
  puesto.Menu(1736).Escribe("0\r90\r");
  // 90 is refused with one beep, while 89 is accepted below and finds the fee of 2089.
  EXPECT_EQ(puesto.Beeps(), 1);
  // The cursor is still on the refused year, so the field is cleared before 89 is typed.
  puesto.Tecla(CClear).Escribe("89\r0\r89\r1\r1").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas().at(4), StartsWith(" 0/89 | ITEM 1"));
}

// A year of this century keeps both its digits on the form, as it is typed.
TEST(ListaDeAranceles, AYearShowsItsTwoDigits) {
  Escuela escuela;
  escuela.FijaArancel(Cuota(3, 2005), 1, {10});
  Puesto puesto(escuela);
  puesto.Menu(1736).Escribe("3\r05\r3\r05\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Desde Cuota Número     :  3 / 05"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Hasta Cuota Número     :  3 / 05"));
  puesto.Escribe("1\r1").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas().at(4), StartsWith(" 3/05 | ITEM 1"));
}

}  // namespace
}  // namespace tizaro
