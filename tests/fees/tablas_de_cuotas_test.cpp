// The fee and due-date tables of the school year, one page per fee.
#include <gmock/gmock.h>

#include "fees/calc/tarifario.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

Cuota DelAnio(int nro) { return Cuota(nro, kAnioDePrueba); }

class TablasDeCuotas : public testing::Test {
 protected:
  Escuela escuela;
};

TEST_F(TablasDeCuotas, EveryFeeAndLevelIsSavedAtOnce) {
  // Two rows exist beforehand: a zero that the screen will leave alone or replace, and 777 at a
  // level that nobody types into, which the save must keep.
  escuela.FijaArancel(DelAnio(1), 1, {0});
  escuela.FijaArancel(DelAnio(1), 3, {777});
  Puesto puesto(escuela);
  puesto.Menu(1415);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuota :  0/26│     Nivel 1"));
  puesto.Tecla(CPgUp);  // already on the first
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Escribe("1500.25\r250").Tecla(CPgDn);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuota :  1/26"));
  // Fifteen steps from the first field of a page reach the first amount of level 2, as enero[2][1]
  // shows below. From fee 1, 27 of the 28 page-downs reach fee 28 and the last one only beeps, the
  // second beep so far.
  puesto.Tecla(CNext, 15).Escribe("800").Tecla(CPgDn, 28);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuota : 28/26"));
  EXPECT_EQ(puesto.Beeps(), 2);
  puesto.Escribe("99").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());

  // One save writes a row for each fee from 0 to 28 at each of four levels, typed into or not: 29
  // * 4 = 116.
  EXPECT_EQ(Arancel.Cant(), 29 * 4);
  const Arancel_Cuota matricula = LeeArancel(DelAnio(0));
  EXPECT_EQ(matricula[1][1], 1500.25);
  EXPECT_EQ(matricula[1][2], 250);
  EXPECT_EQ(matricula[2][1], 0);
  const Arancel_Cuota enero = LeeArancel(DelAnio(1));
  EXPECT_EQ(enero[2][1], 800);
  EXPECT_EQ(enero[3][1], 777);  // what was there stays
  EXPECT_EQ(LeeArancel(DelAnio(28))[1][1], 99);
}

TEST_F(TablasDeCuotas, EscLeavesTheTablesAsTheyWere) {
  Puesto puesto(escuela);
  puesto.Menu(1415).Escribe("1500").Tecla(CEsc);
  puesto.Menu(1416).Escribe("100326").Tecla(CEsc);
  EXPECT_EQ(Arancel.Cant(), 0);
  EXPECT_EQ(Vcto.Cant(), 0);
}

TEST_F(TablasDeCuotas, TheDueDatesAndTheDayOfTheCharge) {
  Puesto puesto(escuela);
  puesto.Menu(1416).Tecla(CPgDn, 3);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuota Nro. :  3/26  │    Fecha       Recargo (%)"));
  // Dates are typed as day, month and year, so 100326 is kept as 20260310, each followed by its
  // surcharge. A date of zeros is stored as 0, and the bare Enter after it passes over the
  // surcharge.
  puesto.Escribe("100326\r0\r200326\r12.5\r000000\r\r010326").Tecla(CSave);
  EXPECT_EQ(Vcto.Cant(), 29);
  const VencimientoTipo marzo = LeeVcto(DelAnio(3));
  EXPECT_EQ(marzo[1], (VctoTipo{20260310, 0}));
  EXPECT_EQ(marzo[2], (VctoTipo{20260320, 12.5}));
  EXPECT_EQ(marzo[3], (VctoTipo{0, 0}));
  EXPECT_EQ(marzo[4], (VctoTipo{20260301, 0}));
  EXPECT_EQ(LeeVcto(DelAnio(4))[1].Fecha, 0);
}

TEST_F(TablasDeCuotas, ASecondWorkstationOnlyLooks) {
  escuela.FijaArancel(DelAnio(0), 1, {100});
  Puesto uno(escuela, {.maquina = "SECRETARIA"});
  Puesto otro(escuela);
  uno.Menu(1415);
  otro.Menu(1415);
  EXPECT_EQ(otro.Texto({3, 4}, 4), " ** ");
  otro.Escribe("999").Tecla(CSave);
  EXPECT_EQ(otro.Beeps(), 1);
  otro.Tecla(CEsc);
  EXPECT_EQ(LeeArancel(DelAnio(0))[1][1], 100);
  // The count stays at the single row set up above: a save from the second workstation would have
  // filled the table with 116.
  EXPECT_EQ(Arancel.Cant(), 1);
}

}  // namespace
}  // namespace tizaro
