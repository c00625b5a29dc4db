#include "shell/comandos.h"

#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

// Every command of the table opens from the menu and gives the user a way back to it with ESC, on a school that has
// nothing yet and on one with students.
class CadaComando : public testing::TestWithParam<bool> {
 protected:
  CadaComando() {
    CompletaInstalacion();
    if (GetParam()) escuela.Puebla();
  }

  Escuela escuela;
};

TEST_P(CadaComando, OpensAndLeavesWithEsc) {
  constexpr int kEscapesALoSumo = 8;
  Puesto puesto(escuela);
  for (const Comando& comando : Comandos()) {
    puesto.Menu(comando.codigo);
    EXPECT_FALSE(puesto.EnElMenu()) << "command " << comando.codigo << " opened no window";
    for (int escapes = 0; escapes < kEscapesALoSumo && !puesto.EnElMenu(); ++escapes) puesto.Tecla(CEsc);
    ASSERT_TRUE(puesto.EnElMenu()) << "command " << comando.codigo << "\n" << puesto.Pantalla();
  }
  EXPECT_EQ(puesto.Sale().CodigoDeSalida(), 0);
}

INSTANTIATE_TEST_SUITE_P(Escuelas, CadaComando, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& escuela) {
                           return escuela.param ? "ConAlumnos" : "Vacia";
                         });

}  // namespace
}  // namespace tizaro
