/*
 * Works the window of a student's appointments, from the keys typed to the rows stored. The list
 * is edited on the screen, with at most one appointment a day, and is written as a whole on
 * leaving it. A write that fails must therefore leave the stored rows as they were. The tests also
 * cover a student held by another workstation, and the observations kept and printed from the same
 * window.
 */
#include "tables/students/citas.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/alumnos.h"
#include "tables/students/filas_de_alumno.h"
#include "util/memo.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Citas_ : public testing::Test {
 protected:
  Citas_() { escuela.Puebla(); }

  static std::vector<RCitasTipo> DeAna() { return Citas.Con(kAna).Lista(); }
  // The hour is written as hhmm, so 1030 is half past ten, and 0 means that none was given.
  static RCitasTipo Cita(Fecha fecha, int hora, std::string memo, int estado = esACumplir) {
    return {kAna, fecha, hora, std::move(memo), estado};
  }

  Escuela escuela;
};

// Today is 16/03/2026.
TEST_F(Citas_, NewAppointmentsAreWrittenWhenTheListIsLeft) {
  Puesto puesto(escuela);
  puesto.Menu(221).Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Linea(6), HasSubstr("ALVAREZ ANA, 201 A, GRADO 201, DOCENTE 201"));
  puesto.Tecla(CIns);
  EXPECT_EQ(puesto.Texto({10, 12}, 2), "┌─");  // the appointment window, framed in a single line
  puesto.Escribe("200326\r1030\rboletin\r");
  puesto.Tecla(CIns).Escribe("100326\r\rconducta").Tecla(CSave);
  // The same day again is refused in the window, and ESC then drops the new line.
  puesto.Tecla(CIns).Escribe("200326\r0900\rotra").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Linea(10), HasSubstr(" 10/03/26       conducta"));
  // The state follows from the date: the 10th is before today, the 16th, so it counts as done, and
  // the 20th is still to come.
  EXPECT_THAT(puesto.Linea(10), HasSubstr("Cumplida"));
  EXPECT_THAT(puesto.Linea(11), HasSubstr(" 20/03/26 10:30 boletin"));
  EXPECT_THAT(puesto.Linea(11), HasSubstr("A Cumplir"));
  EXPECT_TRUE(DeAna().empty());

  puesto.Tecla(CEsc);
  EXPECT_THAT(DeAna(), ElementsAre(Cita(20260310, 0, "conducta", esCumplida), Cita(20260320, 1030, "boletin")));
  // Enter and ESC on an empty list change nothing.
  puesto.Escribe("2-48000007\r").Teclas({CEnter, CEsc}).Escribe("2-48000007\r");
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_TRUE(Citas.Con(kBeto).Vacio());
}

TEST_F(Citas_, ClearedAndMovedAppointmentsReplaceTheStoredRows) {
  for (const RCitasTipo& cita : {Cita(20260401, 800, "uno"), Cita(20260402, 900, "dos"), Cita(20260403, 1000, "tres"),
                                 Cita(20260404, 1100, "cuatro")})
    Citas.Graba(cita);
  Puesto puesto(escuela);
  puesto.Menu(221).Escribe("2-45000015\r");
  // The first two are cleared; then "cuatro" moves to the day that "tres" leaves for the 16th (today).
  puesto.Tecla(CEnter).Escribe("0\r\r\r");
  puesto.Tecla(CNext).Tecla(CEnter).Escribe("0\r\r\r");
  EXPECT_THAT(puesto.Linea(10), HasSubstr("Borrada"));
  EXPECT_THAT(puesto.Linea(11), HasSubstr("Borrada"));
  // This has to come first: "cuatro" could not take 3 April while "tres" was still on it, as a day
  // is refused twice in the list.
  puesto.Tecla(CEnd).Tecla(CPrev).Tecla(CEnter).Escribe("160326\r\r\r");
  puesto.Tecla(CEnd).Tecla(CEnter).Escribe("030426\r1130\r\r").Tecla(CEsc);
  // The empty answer for the hour kept the 1000 of "tres". An appointment for today itself is
  // still to be done.
  EXPECT_THAT(DeAna(), ElementsAre(Cita(20260316, 1000, "tres"), Cita(20260403, 1130, "cuatro")));
}

TEST_F(Citas_, ARefusedWriteUndoesTheWholeList) {
  Citas.Graba(Cita(20260401, 800, "uno"));
  Puesto puesto(escuela);
  puesto.Menu(221).Escribe("2-45000015\r");
  puesto.Tecla(CEnter).Escribe("0\r\r\r").Tecla(CIns).Escribe("050426\r\rnueva\r");
  // Written straight to the table while the list is open, this takes the day that the list is
  // about to store.
  Citas.Graba(Cita(20260405, 1500, "de otro puesto"));
  EXPECT_THAT(puesto.Tecla(CEsc).Pantalla(), HasSubstr("Imposible de Grabar !!!!!"));
  // "uno" was cleared in the same list, so finding it here shows that its deletion was undone
  // along with the refused row.
  EXPECT_THAT(DeAna(), ElementsAre(Cita(20260401, 800, "uno"), Cita(20260405, 1500, "de otro puesto")));
}

TEST_F(Citas_, AStudentHeldByAnotherWorkstationIsRefused) {
  Retenida<TAlumno> ana(AlumH, {.Doc = kAna});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(221).Escribe("2-45000015\r").Pantalla(), HasSubstr("MARTA"));
  EXPECT_EQ(puesto.Texto({5, 3}, 4), " ** ");
  // Once the hold is released the same workstation can open the student, with no need to start
  // again.
  ana.candado.Suelta();
  puesto.Tecla(CEsc).Escribe("2-45000015\r").Tecla(CIns).Escribe("200326\r\r\r").Tecla(CEsc);
  EXPECT_EQ(puesto.Texto({5, 3}, 4), "    ");
  EXPECT_EQ(DeAna().size(), 1);
}

TEST_F(Citas_, TheStudentsObservationsAreSavedAndPrinted) {
  Puesto puesto(escuela);
  puesto.Menu(221).Escribe("2-45000015\r").Tecla(CF8).Escribe("Llamar a la madre").Tecla(CF8).Escribe("1");
  EXPECT_THAT(LineasDeMemo(LeeObsAlumno(kAna)), ElementsAre("Llamar a la madre"));
  const std::string raya(80, '-');
  // The match covers the whole output in order, control codes and form feed included, so one line
  // more or less fails the test.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(
          "\x1BP\x12LEGAJO DE ALUMNOS -- COLEGIO DE PRUEBA" + std::string(15, ' ') + " - 16/03/26 - Hoja Nro.: 1", raya,
          "Niv/Leg : 2/  15" + std::string(24, ' ') + " || Documento : DNI- 45.000.015",
          "Nombre  : ALVAREZ ANA" + std::string(19, ' ') + " || Grado     : 201 A" + std::string(10, ' '),
          std::string(80, '='), "Llamar a la madre", raya, "\f"));
}

}  // namespace
}  // namespace tizaro
