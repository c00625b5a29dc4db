/*
 * Exercises the grade form of menu 1411 and the grade list of menu 1419 through simulated
 * workstations, then compares the Grado table, the screen or the printed lines. Besides the plain
 * life of a record, it covers stepping through the table, a file written in an older format, and
 * two workstations competing for one code. The fixture's three grades give the known neighbours
 * that the stepping and locking tests need.
 */
#include "tables/students/grados.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "support/tabla_a_mano.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Codes 101 and 102 share a level and 201 begins another. The gaps between them serve as codes
// that do not exist yet.
class Grados : public testing::Test {
 protected:
  Grados() {
    for (const int codigo : {101, 102, 201}) escuela.AltaGrado(codigo);
  }

  Escuela escuela;
};

TEST_F(Grados, AGradeIsAddedChangedAndDeleted) {
  Puesto puesto(escuela);
  // The refused 0 leaves the cursor in the code field, so 305 can follow at once.
  puesto.Menu(1411).Escribe("0\r305\r").Tecla(CBorra);
  EXPECT_EQ(puesto.Beeps(), 2);  // no grade 0, and nothing to delete yet
  puesto.Escribe("5º B Tarde\rQuinto\rMarta\r1500.505").Tecla(CSave);
  // The amount is kept with two decimals: 1500.505 as typed is stored as 1500.51.
  EXPECT_EQ(Grado.Busca(305), (RGradoTipo{305, "5º B Tarde"_cp, "Quinto", "Marta", 1500.51}));

  // Escape drops the new first field. On the second visit a bare Enter passes that field
  // unchanged, so only the description differs afterwards.
  puesto.Escribe("305\rdescartado\r").Tecla(CEsc).Escribe("305\r\rSexto").Tecla(CSave);
  EXPECT_EQ(Grado.Busca(305), (RGradoTipo{305, "5º B Tarde"_cp, "Sexto", "Marta", 1500.51}));

  // Deleting asks first: "n" leaves the record on the screen, "s" removes it and empties the form.
  EXPECT_THAT(puesto.Escribe("305\r").Tecla(CBorra).Escribe("n").Pantalla(), HasSubstr("Sexto"));
  EXPECT_THAT(puesto.Tecla(CBorra).Escribe("s").Pantalla(), Not(HasSubstr("Sexto")));
  EXPECT_FALSE(Grado.Busca(305));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
}

// As the program that a school used before may have left it: an older release, a small header and 1 KB blocks.
TEST_F(Grados, ATableOfAnOlderReleaseIsShownChangedAndWrittenBackInOurForm) {
  // The school's tables are closed before the file is rewritten by hand, so that the workstation
  // opened later reads the new bytes.
  escuela.Cierra();
  TablaAMano grados = TablaAMano::De(escuela.Lee("GRADOS.DB"));
  grados.version = 3;
  grados.kilobytesPorBloque = 1;
  grados.cabecera = 0;
  escuela.Escribe("GRADOS.DB", grados.Bytes());
  // Checks the premise of the test: the header read back must really be smaller than 1 KB.
  ASSERT_LT(TablaAMano::De(escuela.Lee("GRADOS.DB")).cabecera, 1024);
  {
    // The inner block ends this workstation before the file is read again, so the bytes examined
    // are those it left on leaving.
    Puesto puesto(escuela);
    EXPECT_THAT(puesto.Menu(1411).Escribe("102\r").Pantalla(), HasSubstr("GRADO 102"));
    puesto.Escribe("\rSegundo").Tecla(CSave).Tecla(CEsc);
    puesto.Sale();
  }
  const TablaAMano escrita = TablaAMano::De(escuela.Lee("GRADOS.DB"));
  // Changing one record converts the whole table: new version, 16 KB blocks, and all three rows
  // still there.
  EXPECT_EQ(escrita.version, 12);
  EXPECT_EQ(escrita.kilobytesPorBloque, 16);
  EXPECT_EQ(escrita.filas.size(), 3);
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(1411).Escribe("102\r").Pantalla(), HasSubstr("Segundo"));
  EXPECT_THAT(puesto.Tecla(CEsc).Escribe("201\r").Pantalla(), HasSubstr("GRADO 201"));
}

TEST_F(Grados, AStepPastEitherEndLeavesTheRecordCurrent) {
  Puesto puesto(escuela);
  // Grade 150 does not exist, so the step forward goes to the next code above it, 201.
  EXPECT_THAT(puesto.Menu(1411).Escribe("150\r").Tecla(CSig).Pantalla(), HasSubstr("GRADO 201"));
  // Past the last grade the walk stays on it: the first step back shows it again, the next one goes back.
  EXPECT_THAT(puesto.Teclas({CSig, CAnt}).Pantalla(), HasSubstr("GRADO 201"));
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("GRADO 102"));
  puesto.Tecla(CAnt).Escribe("Sala de 3").Teclas({CAnt, CSave});
  // One beep for the step past 201 and one for the step before 101. The second leaves the typed
  // text in place, so F2 still saves it to grade 101.
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_EQ(Grado.Busca(101)->NroLetraTurno, "Sala de 3");
}

TEST_F(Grados, TwoWorkstationsMeetOnOneGrade) {
  Puesto uno(escuela, {.maquina = "SECRETARIA"});
  Puesto otro(escuela);
  uno.Menu(1411).Escribe("101\r");
  EXPECT_THAT(otro.Menu(1411).Escribe("101\r").Pantalla(), HasSubstr("Registro bloqueado por SECRETARIA"));
  // The asterisks mark a record that is only shown because another workstation holds it.
  EXPECT_EQ(otro.Texto({10, 10}, 4), " ** ");
  otro.Escribe(" Pisado").Tecla(CSave);
  EXPECT_EQ(Grado.Busca(101)->NroLetraTurno, "101 A");

  // A new code is not held up by its neighbour's lock.
  EXPECT_THAT(otro.Escribe("100\r").Pantalla(), Not(HasSubstr("bloqueado")));

  // Once the holder leaves, the other gets the record as it was saved, not its own old copy.
  otro.Tecla(CEsc).Escribe("101\r ");
  // This save ends the first workstation's hold on grade 101, for which the other one is already
  // waiting.
  uno.Escribe("Turno mañana").Tecla(CSave);
  otro.Tecla(CPgDn).Escribe("\rRoja").Tecla(CSave);
  // Both changes survive. Had the second workstation saved the copy it first saw, the first field
  // would have gone back to "101 A".
  EXPECT_EQ(Grado.Busca(101), (RGradoTipo{101, "Turno mañana"_cp, "Roja", "DOCENTE 101", 0}));
}

TEST_F(Grados, ACodeTakenMeanwhileIsReportedAndTheEntryStays) {
  Puesto puesto(escuela);
  puesto.Menu(1411).Escribe("301\rMío");
  // The code was free when it was typed and is taken before F2. The save has to add a row, not
  // overwrite one, so it fails on the duplicate.
  escuela.AltaGrado(301);
  EXPECT_THAT(puesto.Tecla(CSave).Pantalla(), HasSubstr("Imposible de Grabar !!!!!"));
  EXPECT_THAT(puesto.Tecla(CEsc).Pantalla(), HasSubstr("Mío"));
  EXPECT_EQ(Grado.Busca(301)->NroLetraTurno, "301 A");
}

TEST_F(Grados, TheListSeparatesTheLevels) {
  Puesto puesto(escuela);
  puesto.Menu(1419).Tecla(CSave).Escribe("1");
  const std::string raya(78, '-');
  // A blank line comes before each level's group, so one stands between 102 and 201; the form feed
  // ends the sheet.
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x12LISTADO DE GRADOS  --  COLEGIO DE PRUEBA                           16/03/26", raya,
                          "   Código      Número/Letra/Turno    Descripción         Docente", raya, "\n",
                          "     101         101 A               GRADO 101           DOCENTE 101",
                          "     102         102 A               GRADO 102           DOCENTE 102", "\n",
                          "     201         201 A               GRADO 201           DOCENTE 201", "\f"));
}

}  // namespace
}  // namespace tizaro
