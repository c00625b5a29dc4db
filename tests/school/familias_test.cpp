/*
 * Drives the family form of menu 131 by keystrokes through a simulated workstation and checks both
 * its screen and the rows left in Flia. Each test starts from a freshly filled school, opens a
 * Puesto on it, and looks records up directly once the keys have been handled. Where a rival
 * workstation matters, a Retenida holds the record first. The marking list is run in a bare
 * Consola, without going through the menu.
 */
#include "tables/students/familias.h"

#include <gmock/gmock.h>

#include "school/families/marca_de_familias.h"
#include "support/consola.h"
#include "support/puesto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// From the father's surname to his document's type.
constexpr const char* kAlTipoDeDocumento = "\r\r\r\r\r\r";

// Puebla leaves three families, numbered 1 to 3, and the tests count on those numbers and on the
// names in them.
class Familias : public testing::Test {
 protected:
  Familias() { escuela.Puebla(); }

  Escuela escuela;
};

TEST_F(Familias, ANewFamilyStartsInTheSchoolsTownAndIsSaved) {
  Puesto puesto(escuela);
  // Family 5 is not among the three stored ones, so entering its number begins a new record
  // instead of loading one.
  puesto.Menu(131).Escribe("5\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("C.Postal/Local. : (9517) PUERTO ALMENA"));
  // The two Enters after the father's names and the four that follow make the six of
  // kAlTipoDeDocumento, so the 5 lands in his document type.
  puesto.Escribe("GOMEZ\rPEDRO\r").Escribe("\r\r\r\r5\r").Tecla(CPgDn).Escribe("GOMEZ\rLUISA").Tecla(CPgDn, 2);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Condición de IVA  : 3  Consumidor Final"));
  puesto.Escribe("\r\r\rm\r\r ").Tecla(CSave);

  const auto gomez = Flia.Busca(5);
  ASSERT_TRUE(gomez);
  EXPECT_EQ(gomez->Padre.Nombre(), "GOMEZ PEDRO");
  EXPECT_EQ(gomez->Padre.Doc.Tipo, 5);  // accepted, though it has no name
  EXPECT_EQ(gomez->Madre.Nombre(), "GOMEZ LUISA");
  // Nobody typed the mother's postcode or birthplace: both come from the school's own town, as on
  // the father's page.
  EXPECT_EQ(gomez->Madre.CPostal, 9517);
  EXPECT_EQ(gomez->Madre.Nacimiento.Ciudad, "PUERTO ALMENA");
  EXPECT_EQ(gomez->Reclamo, 'X');
  EXPECT_EQ(gomez->Marca, 'X');
  EXPECT_EQ(gomez->Responsable, 'M');
  EXPECT_EQ(gomez->Correspondencia, 'P');
  EXPECT_EQ(gomez->Debito_Auto, 'X');
  EXPECT_EQ(gomez->Recibo_IVA, 3);
}

TEST_F(Familias, TheDocumentTypeIsNamedBesideIt) {
  Puesto puesto(escuela);
  puesto.Menu(131).Escribe("1\r").Escribe(kAlTipoDeDocumento);
  // Paging down and up again redraws the page and puts the cursor back on the surname, so the six
  // Enters return it to the type, ready for the next round.
  for (const auto& [tipo, nombre] :
       {std::pair{"2", "2 D.N.I.     Nro."}, {"4", "4 L. Enrol.  Nro."}, {"5", "5            Nro."}})
    EXPECT_THAT(puesto.Escribe(tipo).Escribe("\r").Tecla(CPgDn).Tecla(CPgUp).Escribe(kAlTipoDeDocumento).Pantalla(),
                HasSubstr(nombre));
}

TEST_F(Familias, TheNameKeysFindTheNearestFamily) {
  Puesto puesto(escuela);
  puesto.Menu(131).Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Nombre del Padre ]"));
  // No father is called B; the search stops at the next surname in order, which is CASTRO, after
  // ALVAREZ.
  EXPECT_THAT(puesto.Escribe("B\r").Pantalla(), HasSubstr("CASTRO"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nro. de Flia.   :    2"));

  // In the mother's order a family opens on her page.
  puesto.Tecla(CEsc).Tecla(CBusca);
  // The second press of the search key changes from the father's order to the mother's.
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Nombre del Madre ]"));
  EXPECT_THAT(puesto.Escribe("DIAZ MARIA\r").Pantalla(), HasSubstr("Datos de la Madre"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nro. de Flia.   :    3"));

  // A new family needs its number.
  puesto.Tecla(CEsc).Escribe("ZZZ\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Imposible de Grabar !!!!!"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("debe ser [ Nro. de Famili"));  // the window cuts the rest
  puesto.Tecla(CEsc);
  EXPECT_EQ(Flia.Cant(), 3);
}

TEST_F(Familias, ANewFamilyNeedsANumber) {
  Puesto puesto(escuela);
  puesto.Menu(131).Escribe("0\r").Escribe("PAZ").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Ingrese el número de la Familia."));
  EXPECT_FALSE(Flia.Busca(0));
  // What was typed is still there to be completed.
  puesto.Tecla(CEsc).Tecla(CPrev).Escribe("8").Tecla(CSave);
  // Going back one field from the surname reaches the number, where 8 takes the place of the
  // refused 0.
  EXPECT_EQ(Flia.Busca(8)->Padre.Apellido, "PAZ");
}

TEST_F(Familias, ARenumberedFamilyLeavesItsStudentsBehind) {
  Puesto puesto(escuela);
  puesto.Menu(131).Escribe("1\r").Tecla(CPrev).Escribe("9").Tecla(CSave);
  // Saving under a changed number moves the row; it does not leave a second copy under the old
  // one.
  EXPECT_FALSE(Flia.Busca(1));
  EXPECT_EQ(Flia.Busca(9)->Padre.Apellido, "ALVAREZ");
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->NFlia, 1);
}

TEST_F(Familias, AFamilyHeldElsewhereIsNotSavedNorDeleted) {
  // Declared before the workstation, so the lock outlasts it and is in force during the whole
  // test.
  const Retenida<RFliaTipo> castro(Flia, {.Numero = 2});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(131).Escribe("2\r").Pantalla(), HasSubstr("MARTA"));
  puesto.Tecla(CEsc).Escribe("OTRO").Teclas({CSave, CBorra});
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_EQ(Flia.Busca(2)->Padre.Apellido, "CASTRO");
}

TEST_F(Familias, EnterTurnsTheMarkOverAtOnceUnlessAnotherWorkstationHoldsTheFamily) {
  const Retenida<RFliaTipo> castro(Flia, {.Numero = 2});

  Consola consola(MarcaFlia);
  consola.Escribe("\r");
  // The table is read while the list is still open: the mark is stored by Enter itself, not by the
  // closing F2.
  EXPECT_EQ(Flia.Busca(1)->Marca, ' ');
  consola.Tecla(CNext).Escribe("\r");
  EXPECT_EQ(consola.Beeps(), 1);
  // The held family keeps its mark, and the refusal is heard as one beep.
  EXPECT_EQ(Flia.Busca(2)->Marca, 'X');
  consola.Tecla(CPrev).Escribe("\r").Tecla(CSave);
  EXPECT_EQ(Flia.Busca(1)->Marca, 'X');
  EXPECT_TRUE(consola.Terminado());
}

}  // namespace
}  // namespace tizaro
