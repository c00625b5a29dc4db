/*
 * Tests the catalogue of requirements, menu 251, and each student's checklist, menu 252. The
 * catalogue's kind decides which lines a student gets this year, and every tick is a row of
 * AlumReq under student, requirement and year. The tests tick, untick, save and delete through a
 * workstation, then read those rows back. They also check that rows outside the displayed list are
 * left alone and that the student's lock is respected and given up.
 */
#include "tables/students/requisitos.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/filas_de_alumno.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Years are counted from 1900, so 126 stands for 2026, the year of the simulated today.
constexpr int kEsteAnio = 126;  // 2026
constexpr int kAnioPasado = 125;

class Requisitos : public testing::Test {
 protected:
  // One requirement of each kind: once for all, at the age of 6, and yearly. Ana has met the first
  // in 2020 and the third only last year.
  Requisitos() {
    escuela.Puebla();
    Requeri.Graba({1, "PARTIDA NAC.", rqUnico, 0});
    Requeri.Graba({2, "VACUNAS 6", rqEdad, 6});
    Requeri.Graba({3, "FICHA MEDICA", rqAnual, 0});
    // Ana turns 6 on 30 June, Beto on 1 July.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Nacimiento.Fecha = 20200630; });
    escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Nacimiento.Fecha = 20200701; });
    AlumReq.Graba({kAna, 1, 120, 'X', 20200105});
    AlumReq.Graba({kAna, 3, kAnioPasado, 'X', 20250310});
  }

  Escuela escuela;
};

TEST_F(Requisitos, TheCatalogueIsSavedWithItsKinds) {
  Puesto puesto(escuela);
  puesto.Menu(251);
  EXPECT_THAT(puesto.Linea(11), AllOf(HasSubstr("VACUNAS 6"), HasSubstr("2  x Edad ")));
  // Nine steps pass the three filled rows, so the new name goes into row 4 and takes that number.
  puesto.Tecla(CNext, 9).Escribe("AUTORIZACION\r3\r").Tecla(CSave);
  EXPECT_EQ(Requeri.Busca(4), (TRequeriRec{4, "AUTORIZACION", rqAnual, 0}));
  EXPECT_EQ(Requeri.Cant(), 4);
}

TEST_F(Requisitos, TheChecklistShowsWhatAppliesThisYear) {
  Puesto puesto(escuela);
  puesto.Menu(252).Escribe("2-45000015\r");
  const std::string raya(13, ' ');
  EXPECT_THAT(puesto.Linea(11), HasSubstr("   1:  PARTIDA NAC." + raya + "      [X]          050120"));
  EXPECT_THAT(puesto.Linea(12), HasSubstr("   2:  VACUNAS 6" + raya + "         [ ]"));
  EXPECT_THAT(puesto.Linea(13), HasSubstr("   3:  FICHA MEDICA" + raya + "      [ ]"));  // met only last year
  // Ticking this year's check-up dates it today; the first is unticked and loses its row.
  puesto.Tecla(CNext, 4).Escribe(" ").Tecla(CNext);
  EXPECT_THAT(puesto.Linea(13), HasSubstr("[X]          160326"));
  // Each line has a tick and a date. Four steps led to the third line's tick and one more to its
  // date, so five steps back reach the first tick.
  puesto.Tecla(CPrev, 5).Escribe(" ").Tecla(CSave);
  // Last year's check-up has a row of its own under its year, so this year's tick adds a row
  // beside it instead of replacing it.
  EXPECT_THAT(AlumReq.Con(kAna).Lista(), ElementsAre(RAlumReqTipo{kAna, 3, kAnioPasado, 'X', 20250310},
                                                     RAlumReqTipo{kAna, 3, kEsteAnio, 'X', 20260316}));

  puesto.Escribe("2-48000007\r");
  EXPECT_THAT(puesto.Linea(11), HasSubstr("   1:  PARTIDA NAC."));
  // Requirement 2 is left out for Beto: Ana is 6 by 30 June of this year, while he turns 6 one day
  // later.
  EXPECT_THAT(puesto.Linea(12), HasSubstr("   3:  FICHA MEDICA"));
  EXPECT_THAT(puesto.Linea(13), Not(HasSubstr("[")));
}

// The date comes with the tick, while the box is still being edited; a date already there stays.
TEST_F(Requisitos, TickingShowsTheDateAtOnce) {
  Puesto puesto(escuela);
  puesto.Menu(252).Escribe("2-45000015\r").Tecla(CNext, 4).Escribe(" ");
  EXPECT_THAT(puesto.Linea(13), HasSubstr("[X]          160326"));
  puesto.Tecla(CPrev, 4).Escribe("  ");
  // Two spaces untick the box and tick it again. The stored date of 2020 comes back, not today's.
  EXPECT_THAT(puesto.Linea(11), HasSubstr("[X]          050120"));
  puesto.Tecla(CSave);
  EXPECT_THAT(AlumReq.Con(kAna).Lista(),
              ElementsAre(RAlumReqTipo{kAna, 1, 120, 'X', 20200105}, RAlumReqTipo{kAna, 3, kAnioPasado, 'X', 20250310},
                          RAlumReqTipo{kAna, 3, kEsteAnio, 'X', 20260316}));
}

TEST_F(Requisitos, DeletingLeavesWhatIsNotShown) {
  Puesto puesto(escuela);
  puesto.Menu(252).Escribe("2-45000015\r").Tecla(CNext, 4).Escribe(" ").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado de los requerimientos."));
  puesto.Escribe("s");
  // Requirement 1 was on the list and is removed, though its tick dates from 2020. Last year's
  // check-up was not on the list, so its row stays.
  EXPECT_THAT(AlumReq.Con(kAna).Lista(), ElementsAre(RAlumReqTipo{kAna, 3, kAnioPasado, 'X', 20250310}));
  // The student is free again for the other workstations.
  OtroPuesto otro;
  Tabla<TAlumno> susAlumnos = otro.Abre(AlumH);
  TAlumno ana;
  ana.Doc = kAna;
  // The lock is asked for from a separate workstation, since only a rival can show that the form
  // has let go of the student. The key is enough to name the record.
  EXPECT_TRUE(susAlumnos.LockReg(ana));
}

TEST_F(Requisitos, AStudentHeldElsewhereIsOnlyShown) {
  const Retenida<TAlumno> ana(AlumH, {.Doc = kAna});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(252).Escribe("2-45000015\r").Pantalla(), HasSubstr("Registro bloqueado por MARTA"));
  puesto.Tecla(CEsc);
  // Counted only after the notice is closed, so that a beep made on opening does not enter into
  // the sum.
  const int beeps = puesto.Beeps();
  puesto.Escribe(" ").Teclas({CSave, CBorra});
  EXPECT_EQ(puesto.Beeps(), beeps + 2);
  EXPECT_THAT(puesto.Linea(11), HasSubstr("PARTIDA NAC."));
  // Both of Ana's rows from the fixture are still there: neither the save nor the deletion took
  // effect.
  EXPECT_EQ(AlumReq.Cant(), 2);
}

}  // namespace
}  // namespace tizaro
