/*
 * Tests the vaccine catalogue, menu 241, and a student's vaccination card, menu 242. The catalogue
 * decides which vaccines the card shows, and each level of a vaccine that has a date or a mark is
 * one row of AlumVac. Both tests type through a workstation and then compare the stored rows.
 */
#include "tables/students/vacunas.h"

#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Vacunas_ : public testing::Test {
 protected:
  Vacunas_() {
    escuela.Puebla();
    for (const TVacunasRec& vacuna : {TVacunasRec{1, "BCG", 'X'}, {2, "TRIPLE", ' '}, {3, "HEPATITIS B", 'X'}})
      Vacunas.Graba(vacuna);
  }

  Escuela escuela;
};

TEST_F(Vacunas_, TheCatalogueKeepsEachVaccineInItsRow) {
  Puesto puesto(escuela);
  puesto.Menu(241);
  EXPECT_THAT(puesto.Linea(16), HasSubstr(" 3: HEPATITIS B"));
  // Row 3 is cleared and row 7 named.
  puesto.Tecla(CNext, 4).Tecla(CClear).Tecla(CNext, 8).Escribe("GRIPE").Tecla(CNext).Escribe(" ").Tecla(CSave);
  // Each row has a name and a box, so four steps reach row 3 and eight more row 7. A vaccine's
  // number is its row: clearing 3 does not move the others up.
  EXPECT_THAT(Vacunas.Todos().Lista(),
              ElementsAre(TVacunasRec{1, "BCG", 'X'}, TVacunasRec{2, "TRIPLE", ' '}, TVacunasRec{7, "GRIPE", 'X'}));
  EXPECT_THAT(puesto.Menu(241).Linea(16), HasSubstr(" 3:                   [ ]   │  8: "));
}

TEST_F(Vacunas_, TheCardKeepsOnlyCellsWithDataOfVaccinesInTheCatalogue) {
  AlumVac.Graba({kAna, 1, 2, {{20200301, 0, 0, 0, 0}}, ' '});
  // Loaded so that the save has a row to drop, since vaccine 5 gets no place on the card.
  AlumVac.Graba({kAna, 5, 1, {{20200301, 0, 0, 0, 0}}, 'X'});  // no longer in the catalogue
  Puesto puesto(escuela);
  puesto.Menu(242).Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Linea(11), HasSubstr("BCG"));
  EXPECT_THAT(puesto.Linea(13), HasSubstr("PRIMARIO        010320"));
  EXPECT_THAT(puesto.Linea(16), HasSubstr("TRIPLE"));
  EXPECT_THAT(puesto.Linea(21), HasSubstr(" 1/5 "));
  // Only the complete mark of the triple vaccine at the first level.
  puesto.Tecla(CNext, 29).Escribe(" ").Tecla(CSave);
  // Each level has five dates and a mark, so BCG's four levels take 24 steps and five more reach
  // the mark of TRIPLE's first level. Saving has also removed the row of vaccine 5.
  EXPECT_THAT(AlumVac.Con(kAna).Lista(),
              ElementsAre(RAlumVacTipo{kAna, 1, 2, {{20200301, 0, 0, 0, 0}}, ' '}, RAlumVacTipo{kAna, 2, 1, {}, 'X'}));

  // Unticking it again removes its row; F10 removes the rest.
  puesto.Escribe("2-45000015\r").Tecla(CNext, 29).Escribe(" ").Tecla(CSave);
  // Without dates or mark the row holds nothing, so it is deleted instead of being stored empty.
  EXPECT_THAT(AlumVac.Con(kAna).Lista(), ElementsAre(Field(&RAlumVacTipo::Vacuna, 1)));
  puesto.Escribe("2-45000015\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado de las Vacunas."));
  puesto.Escribe("s");
  EXPECT_TRUE(AlumVac.Con(kAna).Vacio());
}

}  // namespace
}  // namespace tizaro
