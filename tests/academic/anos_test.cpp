#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/academic/asignaturas.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<RAnosTipo> AnosDe(int ciclo) { return Anos.Con(ciclo).Lista(); }
std::vector<RAsigTipo> AsignaturasDe(int ciclo, int ano) { return Asig.Con(ciclo, ano).Lista(); }

class AnosYAsignaturas : public testing::Test {
 protected:
  Escuela escuela;
};

TEST_F(AnosYAsignaturas, TheYearsOfASchoolYearAreSavedTogether) {
  Anos.Graba({2026, 21, "VIGESIMO", "VIGESIMO", 0});  // beyond the page: never touched
  Puesto puesto(escuela);
  // Enter on a name fills the blank transcript name; a typed one is kept.
  puesto.Menu(231).Escribe("2026\r151226\rPRIMERO\r\rSEGUNDO\r2DO. AÑO\r").Tecla(CSave);
  EXPECT_THAT(AnosDe(2026), ElementsAre(RAnosTipo{2026, 1, "PRIMERO", "PRIMERO", 20261215},
                                        RAnosTipo{2026, 2, "SEGUNDO", "2DO. AÑO"_cp, 20261215},
                                        RAnosTipo{2026, 21, "VIGESIMO", "VIGESIMO", 0}));

  // The school year is asked afresh, and brings its years back. Blanking a name deletes the year even though its
  // transcript name stays; a new date goes to every year.
  EXPECT_EQ(puesto.Texto({11, 5}, 23), " Ciclo Lectivo      : 0");
  puesto.Escribe("2026\r").Teclas({CClear}).Escribe("101226\r").Tecla(CClear).Tecla(CSave);
  EXPECT_THAT(AnosDe(2026), ElementsAre(RAnosTipo{2026, 2, "SEGUNDO", "2DO. AÑO"_cp, 20261210},
                                        RAnosTipo{2026, 21, "VIGESIMO", "VIGESIMO", 0}));

  // Deleting asks first, and takes only the page's years.
  puesto.Escribe("2026\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("correspondientes al ciclo 2026."));
  puesto.Escribe("n");
  EXPECT_EQ(AnosDe(2026).size(), 2);
  puesto.Tecla(CBorra).Escribe("s");
  EXPECT_THAT(AnosDe(2026), ElementsAre(RAnosTipo{2026, 21, "VIGESIMO", "VIGESIMO", 0}));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(AnosYAsignaturas, TheSecondPageHoldsYearsElevenToTwenty) {
  Anos.Graba({2026, 12, "DUODECIMO", "XII", 20261201});
  Puesto puesto(escuela);
  puesto.Menu(231).Escribe("2026\r");
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("DUODECIMO")));
  EXPECT_THAT(puesto.Tecla(CPgDn).Pantalla(), HasSubstr("12:   DUODECIMO"));
}

TEST_F(AnosYAsignaturas, TheSchoolYearRunsTo2089) {
  Puesto puesto(escuela);
  puesto.Menu(231).Escribe("1979\r2090\r2089\r\rULTIMO\r").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_EQ(AnosDe(2089).size(), 1);
}

TEST_F(AnosYAsignaturas, AnotherWorkstationOnlyLooks) {
  Anos.Graba({2026, 1, "PRIMERO", "PRIMERO", 0});
  Puesto uno(escuela, {.maquina = "SECRETARIA"});
  uno.Menu(231);
  Puesto otro(escuela);
  otro.Menu(231).Escribe("2026\r");
  EXPECT_THAT(otro.Pantalla(), HasSubstr("PRIMERO"));
  EXPECT_EQ(otro.Texto({10, 4}, 4), " ** ");
  // F10 beeps and the page stays; F2 beeps and the school year is asked again.
  otro.Escribe("\rOTRO").Tecla(CBorra);
  EXPECT_EQ(otro.Beeps(), 1);
  EXPECT_THAT(otro.Pantalla(), HasSubstr("OTRO"));
  otro.Tecla(CSave);
  EXPECT_EQ(otro.Beeps(), 2);
  EXPECT_EQ(otro.Texto({11, 5}, 23), " Ciclo Lectivo      : 0");
  EXPECT_EQ(AnosDe(2026).front().DESCRIPCION, "PRIMERO");
}

TEST_F(AnosYAsignaturas, SubjectsBelongToAYearThatExists) {
  Anos.Graba({2026, 1, "PRIMERO", "PRIMERO", 0});
  for (const int numero : {0, 21}) Asig.Graba({2026, 1, numero, "FUERA DE LA PAGINA"});
  Asig.Graba({2026, 1, 2, "LENGUA"});
  Puesto puesto(escuela);
  // Neither year 0 nor year 3, which the school year does not have, opens a page.
  puesto.Menu(232).Escribe("2026\r").Tecla(CSave).Escribe("3\r");
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("NO EXISTE"));
  puesto.Tecla(CClear).Escribe("1\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" 2: LENGUA"));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("FUERA")));

  puesto.Escribe("MATEMATICA\r").Tecla(CClear).Tecla(CSave);
  EXPECT_THAT(AsignaturasDe(2026, 1),
              ElementsAre(RAsigTipo{2026, 1, 0, "FUERA DE LA PAGINA"}, RAsigTipo{2026, 1, 1, "MATEMATICA"},
                          RAsigTipo{2026, 1, 21, "FUERA DE LA PAGINA"}));

  // The school year stays for the next page; deleting takes only the page's subjects.
  EXPECT_EQ(puesto.Texto({9, 6}, 21), " Ciclo Lectivo : 2026");
  puesto.Escribe("\r1\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado de las Asignaturas."));
  puesto.Escribe("s");
  EXPECT_EQ(AsignaturasDe(2026, 1).size(), 2);
}

}  // namespace
}  // namespace tizaro
