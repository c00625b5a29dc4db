// The family number that the payment and debt reports ask for.
#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

struct CampoDeFamilia {
  int comando;
  std::string titulo;
};

// Family 1 has Ana and Beto, of whom Ana comes first; family 5 has nobody.
TEST(CampoDeFamilia, OnlyAFamilyWithStudentsIsTakenAndItsFirstStudentIsNamed) {
  Escuela escuela;
  escuela.Puebla();
  escuela.AltaFamilia(5, "SOLO");
  for (const CampoDeFamilia& caso :
       {CampoDeFamilia{1719, " Familia           : "}, CampoDeFamilia{1752, " Desde Familia Nro.   : "},
        CampoDeFamilia{1715, " Desde Familia Nro.     : "}, CampoDeFamilia{1716, " Familia Nro.           : "}}) {
    SCOPED_TRACE(caso.comando);
    Puesto puesto(escuela);
    puesto.Menu(caso.comando).Escribe("5\r");
    EXPECT_EQ(puesto.Beeps(), 1);
    EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("ALVAREZ")));
    puesto.Tecla(CClear).Escribe("1\r");
    EXPECT_EQ(puesto.Beeps(), 1);
    EXPECT_THAT(puesto.Pantalla(), HasSubstr(caso.titulo + "   1 ALVAREZ ANA"));
  }
}

// The payments list has 0 within its bounds, and still refuses it: leaving with ESC is how nothing is listed. A refused
// number takes away the name of the one before.
TEST(CampoDeFamilia, ThePaymentsListRefusesFamilyZero) {
  Escuela escuela;
  escuela.Puebla();
  Puesto puesto(escuela);
  puesto.Menu(1719).Escribe("1\r").Tecla(CPrev).Tecla(CClear).Escribe("0\r").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("ALVAREZ")));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Imprimir en")));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(puesto.Trabajos(), testing::IsEmpty());
}

}  // namespace
}  // namespace tizaro
