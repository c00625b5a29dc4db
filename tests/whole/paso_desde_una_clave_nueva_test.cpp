// A key that has no record stands between its neighbours, on every maintenance screen: after a step back that finds
// nothing before it, the step forward shows the first record after the key.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "support/puesto.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/operaciones.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Caso {
  const char* nombre;
  int comando;
  std::function<void()> puebla;
  std::string clave;    // a key before the first record of the table
  std::string primero;  // on the screen while the first record is shown
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

const Caso kCasos[] = {
    {"OperationsBeforeTheFirst", 313,
     [] {
       COpera.Guarda({.NUMERO = 5, .DESCRIPCION = "COBRANZA", .ING_EGR = coIngreso});
       COpera.Guarda({.NUMERO = 150, .DESCRIPCION = "PAGOS VARIOS", .ING_EGR = coEgreso});
     },
     "3\r", "COBRANZA"},
    {"TheOnlyBank", 314, [] { Banco.Guarda({.NUMERO = 5, .NOMBRE = "BANCO NACION"}); }, "2\r", "BANCO NACION"},
    // By document Carla, the first, then Ana.
    {"StudentsByDocument", 121, [] {}, "\r41000000\r", "CASTRO CARLA"},
};

class PasoDesdeUnaClaveNueva : public testing::TestWithParam<Caso> {
 protected:
  PasoDesdeUnaClaveNueva() {
    escuela.Puebla();
    GetParam().puebla();
  }

  Escuela escuela;
};

TEST_P(PasoDesdeUnaClaveNueva, TheStepForwardAfterTheBeepShowsTheFirstRecord) {
  const Caso& caso = GetParam();
  Puesto puesto(escuela);
  ASSERT_THAT(puesto.Menu(caso.comando).Escribe(caso.clave).Pantalla(), Not(HasSubstr(caso.primero)));

  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), Not(HasSubstr(caso.primero)));
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr(caso.primero));
  EXPECT_EQ(puesto.Beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Abm, PasoDesdeUnaClaveNueva, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace tizaro
