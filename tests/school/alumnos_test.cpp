/*
 * Works the student screen, menu 121, by keystrokes and then reads the tables directly to see what
 * was stored. The fixture fills a small school, and DaleHistoria adds rows in other tables that
 * refer to Ana. Much of it is about changing a document or family number: the first save warns,
 * the second moves the student with the account and the other records, and a move that meets an
 * obstacle is undone whole. Such a move needs the current accounts to itself, so the tests close
 * CC before saving.
 */
#include <gmock/gmock.h>

#include "school/students/mudanza.h"
#include "support/puesto.h"
#include "support/tabla_a_mano.h"
#include "tables/academic/asignaturas.h"
#include "tables/students/citas.h"
#include "tables/students/filas_de_alumno.h"
#include "tables/students/promesas.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// No student has this document at the start, so tests use it as the free number that Ana is moved
// to.
constexpr DocTipo kNuevo{kDocDni, 45'000'016};
// From a student's first page to the number of the document, the last of its fields.
constexpr const char* kAlNumeroDeDocumento = "\r\r\r\r\r\r\r\r\r";

class Alumnos : public testing::Test {
 protected:
  // Four students are on file after this, which is the count that later tests expect to find
  // unchanged.
  Alumnos() { escuela.Puebla(); }

  // Ana owes fee 3, has paid it in part, has promised the rest, and has a mark, an appointment, a vaccine and a
  // requirement on file.
  void DaleHistoria() {
    escuela.Debita(kAna, Cuota(3, kAnioDePrueba), 1500);
    escuela.Movimiento(kAna, ccParcial, Cuota(3, kAnioDePrueba), 500);
    ASSERT_TRUE(Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = Cuota(3, kAnioDePrueba), .Fecha = 20260320}));
    ASSERT_TRUE(Anali.Graba({.Doc = kAna, .Ciclo = 2025, .Ano = 1, .Asignatura = 4, .Calif = 8}));
    ASSERT_TRUE(Citas.Graba({.Doc = kAna, .Fecha = 20260401, .Hora = 1000, .Memo = "Charla"}));
    ASSERT_TRUE(AlumVac.Graba({.Doc = kAna, .Vacuna = 1, .Nivel = 2}));
    ASSERT_TRUE(AlumReq.Graba({.Doc = kAna, .ReqNro = 3, .Ciclo = 126, .Completo = 'X'}));
  }

  // A move needs every other workstation, this one among them, out of the current accounts.
  static void SueltaLaCuenta() { CC.Cierra(); }

  Escuela escuela;
};

TEST_F(Alumnos, ANewStudentIsEnteredByDocument) {
  Puesto puesto(escuela);
  puesto.Menu(121).Escribe("\r47000001\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nivel           : 1         INICIAL"));
  // Name, family, level, student number and grade, each ended by Enter. The sex takes one key and
  // no Enter, and is stored as a capital.
  puesto.Escribe("PEREZ LUIS\r4\r1\r9\r101\r").Escribe("m\r010326\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("101 A - GRADO 101 - DOCENTE 101"));
  // Only the first account code is typed; the last page gets 30 letters in a field that holds 25.
  puesto.Tecla(CPgDn).Escribe("PPPI").Tecla(CPgDn, 3).Escribe("\r\r\r" + std::string(30, 'U')).Tecla(CSave);

  const auto luis = Alumno.Busca({kDocDni, 47'000'001}, {Al_Completo, Ciclo_Actual});
  ASSERT_TRUE(luis);
  EXPECT_EQ(luis->Nombre, "PEREZ LUIS");
  EXPECT_EQ(luis->NFlia, 4);
  EXPECT_EQ(luis->Sexo, 'M');
  EXPECT_EQ(luis->FIngreso, 20260301);
  EXPECT_EQ(luis->Info(Ciclo_Actual).Nivel, 1);
  EXPECT_EQ(luis->Info(Ciclo_Actual).Legajo, 9);
  EXPECT_EQ(luis->Info(Ciclo_Actual).Grado, 101);
  EXPECT_EQ(luis->Info(Ciclo_Actual).Codigo[0], "PPPI");
  // Codes that nobody touched are stored as fifteen letters I, which the checks on the second and
  // the last of the thirty confirm.
  EXPECT_EQ(luis->Info(Ciclo_Actual).Codigo[1], "IIIIIIIIIIIIIII");
  EXPECT_EQ(luis->Info(Ciclo_Actual).Codigo[29], "IIIIIIIIIIIIIII");
  EXPECT_EQ(luis->PediatraInfo.Urgencias, std::string(25, 'U'));  // the field takes what the table keeps

  // The next new student is offered the same level and grade.
  puesto.Escribe("\r47000002\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("101 A - GRADO 101"));
}

// A letter that the code page lacks is kept as the nearest one it has, not dropped; one that it has stays as typed.
TEST_F(Alumnos, ANameTypedWithLettersTheCodePageLacksKeepsThemFolded) {
  Puesto puesto(escuela);
  puesto.Menu(121).Escribe("\r47000001\r").Escribe("MARÍA ÁVILA PEÑA JOSÉ\r4\r1\r9\r101\r").Escribe("f\r010326\r");
  puesto.Tecla(CSave);
  const auto maria = Alumno.Busca({kDocDni, 47'000'001}, {Al_Completo, Ciclo_Actual});
  ASSERT_TRUE(maria);
  // The literal is split after \xA5 because the A that follows is a hex digit and would be read
  // into the escape.
  EXPECT_EQ(maria->Nombre,
            "MARIA AVILA PE\xA5"
            "A JOS\x90");
}

// The students as another program wrote them, in code page 1252: "Ñ" and "É" are its 0xD1 and 0xC9, and "Ã", which
// code page 437 lacks, is its 0xC3.
TEST_F(Alumnos, AStudentsTableInAnotherCodePageShowsItsLettersInOurs) {
  escuela.Inscribe(kNuevo, "PEÑA JOAO JOSÉ", 1, 101, 30);
  // The tables are closed so that the file on disk is complete and can be rewritten underneath the
  // program.
  escuela.Cierra();
  TablaAMano alumnos = TablaAMano::De(escuela.Lee("ALUMNO.DB"));
  alumnos.paginaDeCodigos = 1252;
  const std::string en437 = "PEÑA JOAO JOSÉ"_cp, en1252 =
                                                     "PE\xD1"
                                                     "A JO\xC3O JOS\xC9";
  // Both spellings take 14 bytes, so the replacement keeps the length of the row and the fields
  // behind the name stay in place.
  for (std::string& fila : alumnos.filas)
    if (const size_t lugar = fila.find(en437); lugar != std::string::npos) fila.replace(lugar, en437.size(), en1252);
  escuela.Escribe("ALUMNO.DB", alumnos.Bytes());
  {
    Puesto puesto(escuela);
    EXPECT_THAT(puesto.Menu(121).Escribe("\r45000016\r").Pantalla(), HasSubstr("PEÑA JOAO JOSÉ"));
    puesto.Escribe("PEÑA JOÃO").Tecla(CSave).Tecla(CEsc);
    // The program has to end before the file is read, so that the bytes checked below are the ones
    // it left on disk.
    puesto.Sale();
  }
  const std::string escrita = escuela.Lee("ALUMNO.DB");
  // Saving one student leaves the whole table marked as code page 437, not just the row that
  // changed.
  EXPECT_EQ(TablaAMano::De(escrita).paginaDeCodigos, 437);
  EXPECT_THAT(escrita, HasSubstr("PEÑA JOAO"_cp));
  Puesto puesto(escuela);
  // A student who was not edited must still be found by document after the table has been
  // rewritten.
  EXPECT_THAT(puesto.Menu(121).Escribe("\r45000015\r").Pantalla(), HasSubstr("ALVAREZ ANA"));
}

TEST_F(Alumnos, TheKeysFindByNameAndByLevelAndNumber) {
  Puesto puesto(escuela);
  puesto.Menu(121).Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Apellido  ]"));
  // Nobody is called "B", so the nearest name after it comes up.
  EXPECT_THAT(puesto.Escribe("B\r").Pantalla(), HasSubstr("CASTRO CARLA"));
  EXPECT_THAT(puesto.Tecla(CSig).Pantalla(), HasSubstr("DIAZ DARIO"));
  EXPECT_EQ(puesto.Tecla(CSig).Beeps(), 1);

  // A new student cannot be started from a name.
  puesto.Tecla(CEsc).Escribe("ZZZ\r").Escribe(kAlNumeroDeDocumento).Escribe("47000003").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Imposible de Grabar !!!!!"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Documento ]"));
  puesto.Tecla(CEsc);
  EXPECT_FALSE(Alumno.Busca({kDocDni, 47'000'003}, {Al_Completo, Ciclo_Actual}));

  puesto.Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Niv./Leg. ]"));
  EXPECT_THAT(puesto.Escribe("2\r20\r").Pantalla(), HasSubstr("DIAZ DARIO"));
  EXPECT_THAT(puesto.Tecla(CAnt).Pantalla(), HasSubstr("ALVAREZ ANA"));
}

TEST_F(Alumnos, TheDocumentTypeIsNamedBesideIt) {
  Puesto puesto(escuela);
  // This number belongs to nobody, so stepping back to the type does not bring a student up.
  puesto.Menu(121).Escribe("\r45000099").Tecla(CPrev);
  // Each name covers the one before it.
  for (const auto& [tipo, nombre] :
       {std::pair{"1", ": 1 Pasaporte  "}, {"2", ": 2 D.N.I.      "}, {"0", ": 0 Otros      "}})
    EXPECT_THAT(puesto.Escribe(tipo).Escribe("\r").Tecla(CPrev).Pantalla(), HasSubstr(nombre)) << tipo;
  EXPECT_EQ(puesto.Escribe("3\r").Beeps(), 1);
}

TEST_F(Alumnos, AStudentWithoutAPlaceThisYearShowsAnEmptyOne) {
  // Blanks Ana's place for the current year and leaves the student in the table.
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual) = {}; });
  Puesto puesto(escuela);
  // Beto's level and grade are offered to the next new student, not to Ana.
  puesto.Menu(121).Escribe("\r48000007\r").Tecla(CEsc).Escribe("\r45000015\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nivel           : 0 "));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nro. Legajo     :    0"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Sala/Grado/Año  :   0 "));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("INICIAL")));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("GRADO")));
  puesto.Tecla(CPgDn);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Código Cta. 1 :" + std::string(20, ' ') + "║"));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("IIIII")));
  puesto.Tecla(CSave);
  // Saving the page must not create a row for the year out of the empty values it displayed.
  EXPECT_FALSE(AlumCl.Busca(kAna, kAnioDePrueba));
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->Nombre, "ALVAREZ ANA");
}

TEST_F(Alumnos, ANewStudentKeyedByLevelAndNumberTakesTheDocumentOfItsFirstPage) {
  Puesto puesto(escuela);
  // Two presses of the search key reach the order by level and number, so the student is keyed by
  // 1 and 30 and the document is still missing.
  puesto.Menu(121).Tecla(CBusca, 2).Escribe("1\r30\r").Escribe("PAZ LEO").Tecla(CSave);
  // Without a document it could never be asked for by one.
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Ingrese el número de Documento del alumno."));
  EXPECT_EQ(Alumno.Cant(), 4);
  EXPECT_FALSE(AlumCl.Por(AlumClNivLeg).Busca(kAnioDePrueba, 1, 30));
  // A document already in use is refused, and Beto's record must not be overwritten by the one on
  // the screen.
  puesto.Tecla(CEsc).Escribe(kAlNumeroDeDocumento).Escribe("48000007").Tecla(CSave);  // Beto's
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Imposible de Grabar !!!!!"));
  EXPECT_EQ(Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual})->Nombre, "ALVAREZ BETO");
  // After both refusals the page still holds the name, level and number typed at the start, so
  // only the document has to be put right.
  puesto.Tecla(CEsc).Escribe(kAlNumeroDeDocumento).Escribe("48000008").Tecla(CSave);
  const auto leo = Alumno.Busca({kDocDni, 48'000'008}, {Al_Completo, Ciclo_Actual});
  ASSERT_TRUE(leo);
  EXPECT_EQ(leo->Nombre, "PAZ LEO");
  EXPECT_EQ(leo->Info(Ciclo_Actual).Nivel, 1);
  EXPECT_EQ(leo->Info(Ciclo_Actual).Legajo, 30);
}

TEST_F(Alumnos, ADeletedStudentLeavesAllThreeTables) {
  Puesto puesto(escuela);
  // The deletion waits for a yes, the letter s, before it takes the rows out.
  puesto.Menu(121).Escribe("\r48000007\r").Tecla(CBorra).Escribe("s");
  EXPECT_FALSE(Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual}));
  EXPECT_FALSE(AlumCl.Busca(kBeto, kAnioDePrueba));
  EXPECT_FALSE(AlumDat.Busca(kBeto));
}

TEST_F(Alumnos, ANewDocumentTakesTheAccountAndTheRecordsAlong) {
  DaleHistoria();
  // An appointment left under the new document on the same date as Ana's. The move must replace it
  // rather than fail on the duplicate or keep the old text.
  ASSERT_TRUE(Citas.Graba({.Doc = kNuevo, .Fecha = 20260401, .Memo = "Olvidada"}));
  const RCCTipo debito = escuela.Movimientos(kAna).front();
  ASSERT_TRUE(LogOperacion(debito, ofAlta, ""));

  Puesto puesto(escuela);
  puesto.Menu(121).Escribe("\r45000015\r").Escribe(kAlNumeroDeDocumento).Escribe("45000016");
  // Closed only now, after the setup has written and read the account for the last time.
  SueltaLaCuenta();
  // The first save only warns that the document has changed; the second one carries out the move.
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Usted ha modificado el número de Documento"));
  puesto.Tecla(CSave);

  EXPECT_FALSE(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}));
  ASSERT_TRUE(Alumno.Busca(kNuevo, {Al_Completo, Ciclo_Actual}));
  EXPECT_EQ(Alumno.Busca(kNuevo, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Legajo, 15);
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(0));
  EXPECT_THAT(escuela.Movimientos(kNuevo), SizeIs(2));
  // The charge keeps its number when its row passes to the new document.
  EXPECT_EQ(escuela.Movimientos(kNuevo).front().NDebito, debito.NDebito);
  EXPECT_TRUE(Prome.Busca(1, kNuevo, Cuota(3, kAnioDePrueba)));
  EXPECT_FALSE(Prome.Busca(1, kAna, Cuota(3, kAnioDePrueba)));
  EXPECT_THAT(Anali.Con(kNuevo).Lista(), SizeIs(1));
  EXPECT_EQ(Citas.Busca(kNuevo, 20260401)->Memo, "Charla");  // over the one left there before
  EXPECT_THAT(AlumVac.Con(kNuevo).Lista(), SizeIs(1));
  EXPECT_THAT(AlumReq.Con(kNuevo).Lista(), SizeIs(1));
  for (const auto& vacio :
       {Anali.Con(kAna).Vacio(), Citas.Con(kAna).Vacio(), AlumVac.Con(kAna).Vacio(), AlumReq.Con(kAna).Vacio()})
    EXPECT_TRUE(vacio);
  // The log says what was done then, to whom it was done then.
  EXPECT_EQ(LogCC.Todos().Primero()->LogRec.Doc, kAna);
}

TEST_F(Alumnos, ANewFamilyIsGivenToTheMovementsAndPromises) {
  DaleHistoria();
  SueltaLaCuenta();
  Puesto puesto(escuela);
  // The second Enter passes over the name, and 7 goes into the family number that follows it.
  puesto.Menu(121).Escribe("\r45000015\r\r7").Tecla(CSave).Tecla(CSave);
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->NFlia, 7);
  EXPECT_THAT(escuela.Movimientos(kAna),
              ElementsAre(testing::Field(&RCCTipo::Flia, 7), testing::Field(&RCCTipo::Flia, 7)));
  EXPECT_TRUE(Prome.Busca(7, kAna, Cuota(3, kAnioDePrueba)));
  EXPECT_FALSE(Prome.Busca(1, kAna, Cuota(3, kAnioDePrueba)));
  // Appointments are kept by document alone, so a change of family leaves them where they are.
  EXPECT_THAT(Citas.Con(kAna).Lista(), SizeIs(1));
}

TEST_F(Alumnos, AMoveThatCannotBeMadeChangesNothing) {
  DaleHistoria();
  escuela.Debita(kAna, Cuota(4, kAnioDePrueba), 100);
  // Gives the charge of fee 4 to a document that no student has. That number then looks free in
  // the student table but has movements in the account, while Ana keeps the two of fee 3.
  ASSERT_TRUE(CC.Refo(escuela.Movimientos(kAna).back(), {.Doc = kNuevo, .Codigo = ccDebito}));  // its student is gone
  SueltaLaCuenta();
  Puesto puesto(escuela);
  puesto.Menu(121).Escribe("\r45000015\r").Escribe(kAlNumeroDeDocumento);

  // The first number belongs to Beto and the second has stray movements, so each is refused with a
  // message of its own. The third, 45000017, is free, and from here on only the other workstation
  // stands in the way.
  puesto.Escribe("48000007").Tecla(CSave).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("corresponde al alumno: ALVAREZ BETO"));
  puesto.Tecla(CEsc).Escribe(kAlNumeroDeDocumento).Escribe("45000016").Tecla(CSave).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Se han encontrado movimientos de Cta. Cte."));
  puesto.Tecla(CEsc).Escribe(kAlNumeroDeDocumento).Escribe("45000017").Tecla(CSave).Tecla(CEsc);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Imposible")));

  {
    OtroPuesto otro;
    Tabla<RCCTipo> suCuenta = otro.Abre(CC);
    // With the accounts open at a second workstation the move must be refused; they are let go
    // when this block ends.
    suCuenta.Abre();
    puesto.Tecla(CSave).Tecla(CSave);
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("Usted debe ser el unico"));
    puesto.Tecla(CEsc);
  }
  EXPECT_TRUE(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}));
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(2));
  EXPECT_TRUE(Citas.Busca(kAna, 20260401));

  // The user may still put it right and save.
  SueltaLaCuenta();
  // The page still holds the third number, so saving again is enough and nothing has to be
  // retyped.
  puesto.Tecla(CSave).Tecla(CSave);
  EXPECT_THAT(escuela.Movimientos({kDocDni, 45'000'017}), SizeIs(2));
}

TEST_F(Alumnos, AStudentDeletedMeanwhileUndoesTheWholeMove) {
  DaleHistoria();
  const TAlumno ana = Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}).value();
  TAlumno nueva = ana;
  nueva.Doc = kNuevo;
  // The copy in ana is now out of date, as if another workstation had deleted the student between
  // the reading and the save.
  ASSERT_TRUE(Alumno.Borra(ana));
  // The missing student turns up once the move is under way, so Ana's movements, promise and
  // appointment must all be back under the old document afterwards.
  EXPECT_EQ(MudaAlumno(ana, nueva).estado, Mudanza::Rechazada);
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(2));
  EXPECT_TRUE(Prome.Busca(1, kAna, Cuota(3, kAnioDePrueba)));
  EXPECT_TRUE(Citas.Con(kNuevo).Vacio());
}

// In name order the student is still held and rewritten by the document it is stored under.
TEST_F(Alumnos, ADocumentChangedInNameOrderMovesTheStudent) {
  Puesto puesto(escuela);
  // The student is fetched in name order, where the key of the search is not the document being
  // changed.
  puesto.Menu(121).Tecla(CBusca).Escribe("ALVAREZ ANA\r").Escribe(kAlNumeroDeDocumento).Escribe("45000016");
  puesto.Tecla(CPgDn).Tecla(CSave).Tecla(CSave);
  EXPECT_FALSE(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}));
  EXPECT_EQ(Alumno.Busca(kNuevo, {Al_Completo, Ciclo_Actual})->Nombre, "ALVAREZ ANA");
  // The count shows that the student was moved and not copied.
  EXPECT_EQ(Alumno.Cant(), 4);
}

// The rows that a move takes along may be held by another workstation: the move is then undone and the holder named,
// and once the row is let go the same save goes through.
class MudanzaRetenida : public Alumnos {
 protected:
  MudanzaRetenida() {
    DaleHistoria();
    SueltaLaCuenta();
  }

  // Expects the row to be held already; cambio is typed from the first field of the student's
  // page. It tries the save against the lock, checks that nothing moved, then lets go and saves
  // again from the same page.
  void IntentaMientrasRetiene(const std::string& cambio, Candado& candado) {
    // If the row were not really held, the move would simply succeed and the test would prove
    // nothing.
    ASSERT_TRUE(candado);
    Puesto puesto(escuela);
    puesto.Menu(121).Escribe("\r45000015\r").Escribe(cambio).Tecla(CSave).Tecla(CSave);
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("Registro bloqueado por MARTA"));
    puesto.Tecla(CEsc);
    EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->NFlia, 1);
    // The movements must have the old family again, even if they were changed before the move came
    // to the held row.
    EXPECT_THAT(escuela.Movimientos(kAna),
                ElementsAre(testing::Field(&RCCTipo::Flia, 1), testing::Field(&RCCTipo::Flia, 1)));
    EXPECT_TRUE(Prome.Busca(1, kAna, Cuota(3, kAnioDePrueba)));
    EXPECT_TRUE(Citas.Busca(kAna, 20260401));

    candado.Suelta();
    // The checks above have just read the movements in this same process, so the account is closed
    // again before the second try.
    SueltaLaCuenta();
    puesto.Tecla(CSave).Tecla(CSave);
    // The promise is kept under both family and document, so either kind of change must take it
    // away from its old key.
    EXPECT_FALSE(Prome.Busca(1, kAna, Cuota(3, kAnioDePrueba)));
  }
};

TEST_F(MudanzaRetenida, ANewFamilyMeetingAPromiseHeldElsewhere) {
  Retenida<RPromeTipo> promesa(Prome, {.NFlia = 1, .Doc = kAna, .Cuota = Cuota(3, kAnioDePrueba)});
  // Enter passes over the name, and 7 is the new family number.
  IntentaMientrasRetiene("\r7", promesa.candado);
  EXPECT_TRUE(Prome.Busca(7, kAna, Cuota(3, kAnioDePrueba)));
}

TEST_F(MudanzaRetenida, ANewDocumentMeetingAnAppointmentHeldElsewhere) {
  Retenida<RCitasTipo> cita(Citas, {.Doc = kAna, .Fecha = 20260401});
  IntentaMientrasRetiene(std::string(kAlNumeroDeDocumento) + "45000016", cita.candado);
  // Ends on the row that was held, which shows that the second try moved it as well.
  EXPECT_TRUE(Citas.Busca(kNuevo, 20260401));
}

TEST_F(Alumnos, AStudentHeldElsewhereCanOnlyBeLookedAt) {
  const Retenida<TAlumno> ana(AlumH, {.Doc = kAna});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(121).Escribe("\r45000015\r").Pantalla(), HasSubstr("MARTA"));
  // Escape clears the notice that names the holder. Then a new name is typed, and the save and the
  // deletion are each refused with a beep.
  puesto.Tecla(CEsc).Escribe("OTRA").Teclas({CSave, CBorra});
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->Nombre, "ALVAREZ ANA");
}

}  // namespace
}  // namespace tizaro
