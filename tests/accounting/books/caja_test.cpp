#include "tables/accounting/caja.h"

#include <gmock/gmock.h>

#include "libros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Caja_ : public Libros {
 protected:
  std::vector<RCajaTipo> Movimientos() { return Caja.Todos().Lista(); }
};

TEST_F(Caja_, MovementsAreNumberedAndTheDateStaysForTheNext) {
  Puesto puesto(escuela);
  puesto.Menu(1721).Escribe("100326\r5\rLIBRERIA\rE\r150.505").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(9), HasSubstr(" Fecha           : 100326 "));
  puesto.Escribe("\r\rCUOTA SOCIAL\rI\r1000").Tecla(CSave);
  EXPECT_THAT(Movimientos(), ElementsAre(RCajaTipo{1, 20260310, 5, "LIBRERIA", 'E', 150.51},
                                         RCajaTipo{2, 20260310, 0, "CUOTA SOCIAL", 'I', 1000}));

  // Deleting the highest number lets the next movement take it again.
  Caja.Borra({.Nro_Mov = 2});
  puesto.Escribe("\r\rVARIOS\rI\r10").Tecla(CSave);
  EXPECT_EQ(Movimientos().back().Nro_Mov, 2);
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(Caja_, ASearchStepsThroughTheDaysAndDeletes) {
  Caja.Graba({1, 20260312, 0, "TERCERO", 'E', 30});
  Caja.Graba({2, 20260310, 0, "PRIMERO", 'E', 10});
  Caja.Graba({3, 20260310, 0, "SEGUNDO", 'I', 20});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(1721).Escribe("100326").Tecla(CBusca).Pantalla(), HasSubstr("PRIMERO"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("F10:Borra"));
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("PRIMERO"));
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("SEGUNDO"));
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("TERCERO"));
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("TERCERO"));
  EXPECT_EQ(puesto.Beeps(), 2);
  // Past the end the walk stays on the last movement: the first step back reads it again, the next one goes back.
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("TERCERO"));
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("SEGUNDO"));
  EXPECT_EQ(puesto.Beeps(), 2);

  EXPECT_THAT(puesto.Tecla(CBorra).Escribe("n").Pantalla(), HasSubstr("SEGUNDO"));
  puesto.Tecla(CBorra).Escribe("s");
  EXPECT_THAT(puesto.Pantalla(), AllOf(Not(HasSubstr("SEGUNDO")), HasSubstr("F6: Busca")));
  EXPECT_THAT(puesto.Linea(9), HasSubstr(" Fecha           : 100326 "));
  EXPECT_EQ(Movimientos().size(), 2);

  // A date without movements offers the next ones; ESC in browse mode goes back to an empty form.
  EXPECT_THAT(puesto.Escribe("110326").Tecla(CBusca).Pantalla(), HasSubstr("para ver los demás"));
  EXPECT_THAT(puesto.Escribe("v").Pantalla(), HasSubstr("TERCERO"));
  EXPECT_THAT(puesto.Tecla(CEsc).Pantalla(), AllOf(Not(HasSubstr("TERCERO")), HasSubstr("F6: Busca")));
  EXPECT_THAT(puesto.Linea(9), HasSubstr(" Fecha           : 120326 "));

  EXPECT_THAT(puesto.Escribe("130326").Tecla(CBusca).Pantalla(), HasSubstr("Presione ESC para salir."));
  // The date searched in vain stays for the next movement.
  EXPECT_THAT(puesto.Tecla(CEsc).Linea(9), HasSubstr(" Fecha           : 130326 "));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
}

}  // namespace
}  // namespace tizaro
