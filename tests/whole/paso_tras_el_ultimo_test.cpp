// A step past the last record beeps and leaves the walk on it, in every order of every maintenance screen: the first
// step back shows that record again, and only the next one goes back. The end of the school year, in the order by
// level and number, is no end of the table: there the first step back goes back.
#include <gmock/gmock.h>

#include <string>

#include "support/puesto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

struct Caso {
  const char* nombre;
  int comando;
  std::string clave;     // the keys that bring up the last record of the order
  std::string ultimo;    // on the screen while the last record is shown
  std::string anterior;  // on the screen for the record before it
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

constexpr char kBusca[] = {CBusca, '\0'};
const std::string kPorNivel = std::string(kBusca) + kBusca;

// By document Carla, Ana, Dario, Beto; by name Ana, Beto, Carla, Dario; by level and number of this year Beto 1-7,
// Ana 2-15, Dario 2-20, Carla 3-3, and no student is enrolled for another year after this one.
const Caso kCasos[] = {
    {"StudentsByDocument", 121, "\r48000007\r", "ALVAREZ BETO", "DIAZ DARIO"},
    {"StudentsByName", 121, std::string(kBusca) + "DIAZ DARIO\r", "DIAZ DARIO", "CASTRO CARLA"},
    {"StudentsByLevelAndNumber", 121, kPorNivel + "3\r3\r", "CASTRO CARLA", "DIAZ DARIO"},
    {"FamiliesByNumber", 131, "3\r", "Nro. de Flia.   :    3", "Nro. de Flia.   :    2"},
    {"FamiliesByFather", 131, std::string(kBusca) + "DIAZ\r", "Nro. de Flia.   :    3", "Nro. de Flia.   :    2"},
};

class PasoTrasElUltimo : public testing::TestWithParam<Caso> {
 protected:
  PasoTrasElUltimo() { escuela.Puebla(); }

  Escuela escuela;
};

TEST_P(PasoTrasElUltimo, TheFirstStepBackShowsTheLastRecordAgain) {
  const Caso& caso = GetParam();
  Puesto puesto(escuela);
  ASSERT_THAT(puesto.Menu(caso.comando).Escribe(caso.clave).Pantalla(), HasSubstr(caso.ultimo));

  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr(caso.ultimo));
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr(caso.ultimo));
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr(caso.ultimo));
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr(caso.anterior));
  // And forward again from there.
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr(caso.ultimo));
  EXPECT_EQ(puesto.Beeps(), 2);
}

INSTANTIATE_TEST_SUITE_P(Abm, PasoTrasElUltimo, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

// Ana is enrolled for next year too, so the step past Carla meets a row of another year: the walk ends on Carla, and
// the step back reads the student before her.
TEST(PasoTrasElFinDelAnio, TheFirstStepBackShowsTheStudentBeforeTheYearsLast) {
  Escuela escuela;
  escuela.Puebla();
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual + 1) = {.Nivel = 2, .Legajo = 15, .Grado = 201}; });
  Puesto puesto(escuela);
  ASSERT_THAT(puesto.Menu(121).Escribe(kPorNivel + "3\r3\r").Pantalla(), HasSubstr("CASTRO CARLA"));

  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("CASTRO CARLA"));
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("CASTRO CARLA"));
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("DIAZ DARIO"));
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("CASTRO CARLA"));
  EXPECT_EQ(puesto.Beeps(), 2);
}

}  // namespace
}  // namespace tizaro
