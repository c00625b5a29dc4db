/*
 * Drives the page of marks, option 233, as a user would: a Puesto gets keys, and the test then
 * looks at its screen, its beeps and the rows stored in Anali. The typing goes student, school
 * year, year, and then condition, month, mark and origin for each subject. The rows come from the
 * subjects in Asig, filled with the marks already stored. The last two tests need no workstation
 * and try the mark and month fields alone.
 */
#include <gmock/gmock.h>

#include "academic/campos_de_calificacion.h"
#include "support/puesto.h"
#include "tables/academic/asignaturas.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<RAnaliTipo> NotasDe(DocTipo alumno, int ciclo) { return Anali.Con(alumno, ciclo).Lista(); }

class Calificaciones : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each TEST_F, so these rows are put in again before every
  // one. The counts matter: year 1 has three subjects, year 2 has two, year 4 has none, and year 3
  // is not there at all.
  Calificaciones() {
    escuela.Puebla();
    Anos.Graba({2026, 1, "PRIMERO", "PRIMER AÑO"_cp, 20261215});
    Anos.Graba({2026, 2, "SEGUNDO", "SEGUNDO AÑO"_cp, 20261215});
    Anos.Graba({2026, 4, "CUARTO", "CUARTO AÑO"_cp, 0});  // without subjects
    for (const auto& [ano, numero, nombre] : std::initializer_list<std::tuple<int, int, const char*>>{
             {1, 1, "MATEMATICA"}, {1, 2, "LENGUA"}, {1, 3, "HISTORIA"}, {2, 1, "FISICA"}, {2, 2, "QUIMICA"}})
      Asig.Graba({2026, ano, numero, nombre});
  }

  static RAnaliTipo Nota(int ano, int asignatura, int condicion = cdAdeuda, Fecha aprobada = 0, double calif = 0,
                         int estado = anSt_EsteColegio, std::string extra = "") {
    return {kAna, 2026, ano, asignatura, condicion, aprobada, calif, estado, std::move(extra)};
  }

  Escuela escuela;
};

TEST_F(Calificaciones, EverySubjectOfTheYearGetsItsRow) {
  Puesto puesto(escuela);
  puesto.Menu(233).Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ ANA"));
  puesto.Escribe("2026\r1\r");
  EXPECT_THAT(puesto.Linea(11), HasSubstr("ADE MATEMATICA"));
  EXPECT_THAT(puesto.Linea(13), HasSubstr("ADE HISTORIA"));
  // Regular, passed in the month the school year ends, MB from this school; then a subject passed elsewhere.
  puesto.Escribe("1\r\rmb\r\r2\r0705\r7.999\r1\r").Tecla(CSave);
  // 0705 becomes 1 July 2005 and 7.999 is stored as 8. HISTORIA was not touched, yet is stored as
  // owed, with the month of 20261215 and its day set to 1.
  EXPECT_THAT(NotasDe(kAna, 2026),
              ElementsAre(Nota(1, 1, cdRegular, 20261201, 14), Nota(1, 2, cdRegRec, 20050701, 8, anSt_OtroColegio),
                          Nota(1, 3, cdAdeuda, 20261201)));

  // The page comes back as saved; a year with fewer subjects keeps the rows it has and drops the other.
  puesto.Escribe("2026\r");
  EXPECT_THAT(puesto.Linea(11), HasSubstr("REG MATEMATICA                 1226         MB     0  Este Est."));
  EXPECT_THAT(puesto.Linea(12), HasSubstr("R.R LENGUA                     0705       8.00     1  Otro Col."));
  puesto.Escribe("2\r").Tecla(CSave);
  // NotasDe reads the whole school year, so an exact match also shows that the rows of year 1 are
  // gone. The marks went over by row: FISICA now has the MB of MATEMATICA.
  EXPECT_THAT(NotasDe(kAna, 2026),
              ElementsAre(Nota(2, 1, cdRegular, 20261201, 14), Nota(2, 2, cdRegRec, 20050701, 8, anSt_OtroColegio)));
}

TEST_F(Calificaciones, TheTextViewKeepsWhatWasTyped) {
  Puesto puesto(escuela);
  // The 9 has no Enter yet when CBusca changes the view; it must still reach the stored row.
  puesto.Menu(233).Escribe("2-45000015\r2026\r1\r1\r\r9").Tecla(CBusca);
  EXPECT_THAT(puesto.Linea(9), HasSubstr("Texto Otro Colegio o Dict. Interno"));
  // The text of a school takes 33 characters; that of a ruling, 60.
  puesto.Escribe(std::string(40, 'X')).Tecla(CBusca);
  puesto.Escribe("\r\r\r2").Tecla(CBusca).Escribe(std::string(61, 'Y')).Tecla(CSave);
  const auto notas = NotasDe(kAna, 2026);
  ASSERT_EQ(notas.size(), 3);
  EXPECT_EQ(notas[0], Nota(1, 1, cdRegular, 20261201, 9, anSt_EsteColegio, std::string(33, 'X')));
  EXPECT_EQ(notas[1].Estado, anSt_DictInterno);
  EXPECT_EQ(notas[1].Extra, std::string(60, 'Y'));
}

TEST_F(Calificaciones, AnF6OnTheYearShowsThePageAsLastSaved) {
  Anali.Graba(Nota(1, 1, cdRegular, 20260701, 7));
  Puesto puesto(escuela);
  puesto.Menu(233).Escribe("2-45000015\r2026\r");
  // Free, with a 9, then a text in the other view; back on the year, F6 switches the view back and drops them.
  puesto.Escribe("\r3\r\r9").Tecla(CBusca).Escribe("OTRA").Tecla(CPrev).Tecla(CBusca);
  EXPECT_THAT(puesto.Linea(9), HasSubstr("Aprobada   Calif."));
  EXPECT_THAT(puesto.Linea(11), HasSubstr("REG MATEMATICA                 0726       7.00     0  Este Est."));
  EXPECT_EQ(puesto.Cursor().y, 7);  // on the year
  puesto.Tecla(CSave);
  // The 3, the 9 and the text left no trace; the two subjects without a stored mark are saved as
  // owed.
  EXPECT_THAT(NotasDe(kAna, 2026), ElementsAre(Nota(1, 1, cdRegular, 20260701, 7), Nota(1, 2, cdAdeuda, 20261201),
                                               Nota(1, 3, cdAdeuda, 20261201)));
}

TEST_F(Calificaciones, AYearWithoutSubjectsSavesNothing) {
  // Only subject 1 lies on the page; 0 and 21 are outside it and must outlive the delete below.
  for (const int asignatura : {0, 1, 21}) Anali.Graba(Nota(4, asignatura, cdRegular));
  Puesto puesto(escuela);
  puesto.Menu(233).Escribe("2-45000015\r2026\r").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_EQ(NotasDe(kAna, 2026).size(), 3);

  // Deleting takes the page's rows only.
  puesto.Tecla(CBorra).Escribe("s");
  EXPECT_THAT(NotasDe(kAna, 2026), ElementsAre(Nota(4, 0, cdRegular), Nota(4, 21, cdRegular)));
}

// While another workstation keeps the marks, this one only looks: F10 beeps on the page, and F2 beeps and asks the
// school year again, with nothing stored.
TEST_F(Calificaciones, AnotherWorkstationOnlyLooks) {
  Anali.Graba(Nota(1, 1, cdRegular, 20260701, 7));
  // uno enters the option first and stays in it to the end of the test; that order makes otro the
  // one that only looks.
  Puesto uno(escuela, {.maquina = "SECRETARIA"});
  uno.Menu(233);
  Puesto otro(escuela);
  otro.Menu(233).Escribe("2-45000015\r2026\r");
  otro.Tecla(CBorra);
  EXPECT_EQ(otro.Beeps(), 1);
  EXPECT_THAT(otro.Pantalla(), HasSubstr("MATEMATICA"));
  otro.Tecla(CSave);
  EXPECT_EQ(otro.Beeps(), 2);
  EXPECT_THAT(otro.Pantalla(), Not(HasSubstr("MATEMATICA")));
  EXPECT_THAT(NotasDe(kAna, 2026), ElementsAre(Nota(1, 1, cdRegular, 20260701, 7)));
}

TEST_F(Calificaciones, AnUnknownStudentOrYearIsRefused) {
  Puesto puesto(escuela);
  puesto.Menu(233).Escribe("2-1\r");
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Escribe("2-48000007\r2026\r3\r");
  // Beeps adds up over the whole test: one for the student, one for year 3.
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("NO EXISTE"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ BETO"));
  puesto.Teclas({CEsc, CEsc, CEsc});
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST(CamposDeCalificacion, AMarkIsAFigureUpToTenOrALetter) {
  // A case without a stored value must be refused. Above ten only whole numbers that stand for a
  // letter pass: 12 is shown as R, while 12.5 and 85 fail.
  const struct {
    const char* escrito;
    std::optional<double> guardado;
    const char* mostrado;
  } kCasos[] = {
      {"10", 10, "10.00"}, {"7.999", 8, "8.00"}, {"6.505", 6.51, "6.51"}, {"0", 0, "0.00"},
      {"mb", 14, "MB"},    {"c.", 17, "C."},     {"12", 12, "R"},         {"85", {}, ""},
      {"12.5", {}, ""},    {"-1", {}, ""},       {"10.01", {}, ""},       {"X", {}, ""},
  };
  for (const auto& caso : kCasos) {
    // No case stores -5, so a field that accepted the text without writing the mark would be
    // caught.
    double nota = -5;
    TCalif campo({1, 1}, "", nota);
    std::string texto = caso.escrito;
    EXPECT_EQ(campo.PutStr(texto), caso.guardado.has_value()) << caso.escrito;
    if (!caso.guardado) continue;
    EXPECT_EQ(nota, *caso.guardado) << caso.escrito;
    EXPECT_EQ(campo.GetStr(), caso.mostrado) << caso.escrito;
  }
}

TEST(CamposDeCalificacion, TheMonthIsTypedAsMonthAndYear) {
  // Two digits of month and two of year: 0505 is 20050501. 13 and 00 are no months, 125 is a digit
  // short, and a lone 0 stores no date.
  const struct {
    const char* escrito;
    std::optional<Fecha> guardado;
  } kCasos[] = {{"0", 0}, {"0505", 20050501}, {"1226", 20261201}, {"1319", {}}, {"125", {}}, {"0005", {}}};
  for (const auto& caso : kCasos) {
    Fecha fecha = 19990909;
    TFAprob campo({1, 1}, "", fecha);
    std::string texto = caso.escrito;
    EXPECT_EQ(campo.PutStr(texto), caso.guardado.has_value()) << caso.escrito;
    if (caso.guardado) {
      EXPECT_EQ(fecha, *caso.guardado) << caso.escrito;
    }
  }
}

}  // namespace
}  // namespace tizaro
