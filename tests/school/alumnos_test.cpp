#include "school/students/mudanza.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/academic/asignaturas.h"
#include "tables/students/citas.h"
#include "tables/students/promesas.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

class Alumnos : public testing::Test {
 protected:
  Alumnos() { escuela.Puebla(); }

  Escuela escuela;
};

TEST_F(Alumnos, Mira) {
  Puesto puesto(escuela);
  puesto.Menu(121);
  std::cout << puesto.Pantalla();
  puesto.Escribe("\r45000015\r");
  std::cout << puesto.Pantalla();
  puesto.Tecla(CPgDn);
  std::cout << puesto.Pantalla();
  puesto.Tecla(CPgDn);
  puesto.Tecla(CPgDn);
  std::cout << puesto.Pantalla();
  puesto.Tecla(CPgDn);
  std::cout << puesto.Pantalla();
}

}  // namespace
}  // namespace tizaro
