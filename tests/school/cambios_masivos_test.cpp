/*
 * Drives the runs that change many students at once, mostly by typing into their windows and then
 * reading the students back from the table. The fixture fills the school with the same few
 * students for each test, and the tests lean on their levels, grades and numbers. Between them
 * they check which students a run reaches, which it must leave alone, and that a run stopped
 * halfway leaves nothing changed. CvtCodigo, which works out a new fee code from an old one, is
 * tested directly.
 */
#include <gmock/gmock.h>

#include "school/yearly/cambio_masivo.h"
#include "school/yearly/codigos.h"
#include "support/puesto.h"
#include "tables/students/filas_de_alumno.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

CeldasDeCodigo Celdas(std::initializer_list<std::pair<int, std::string>> celdas) {
  CeldasDeCodigo resultado;
  for (const auto& [item, celda] : celdas) resultado[item] = celda;
  return resultado;
}

// Item 5 of the source is E, so an E in the result means that the cell was ignored. C with a
// number from 1 to 15 copies that item, and a lone accepted character is set in upper case.
TEST(CvtCodigo, EachCellSetsCopiesOrLeavesItsItem) {
  const std::string fuente = "ABCDEFGHIJKLMNO";
  const struct {
    std::string celda;
    char item5;
  } casos[] = {{"c3", 'C'}, {"C03", 'C'}, {"C15", 'O'}, {"C0", 'E'}, {"C16", 'E'}, {"CX", 'E'}, {"C", 'E'},
               {"p", 'P'},  {"7", '7'},   {" 7", '7'},  {"x", 'E'},  {"Z", 'E'},   {"", 'E'},   {"PP", 'E'}};
  for (const auto& caso : casos)
    EXPECT_EQ(CvtCodigo(fuente, Celdas({{5, caso.celda}}))[4], caso.item5) << '"' << caso.celda << '"';
}

TEST(CvtCodigo, CellsTakeFromTheSourceAsItWas) {
  EXPECT_EQ(CvtCodigo("ABCDEFGHIJKLMNO", Celdas({{1, "C2"}, {2, "C1"}})), "BACDEFGHIJKLMNO");
  EXPECT_EQ(CvtCodigo("ABCDEFGHIJ", Celdas({{1, "C12"}, {15, "d"}})), "IBCDEFGHIJIIIID");
}

class CambiosMasivos : public testing::Test {
 protected:
  CambiosMasivos() { escuela.Puebla(); }

  // The student must be in the table, since the result of the search is used without a check.
  static int GradoDe(DocTipo alumno, int anio = kAnioDePrueba) {
    return Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(CicloDe(anio)).Grado;
  }

  Escuela escuela;
};

TEST_F(CambiosMasivos, AutoGradoGivesTheGradeToARangeOfOneLevel) {
  Puesto puesto(escuela);
  puesto.Menu(122).Escribe("2\r1\r16").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);  // no grade yet
  EXPECT_EQ(GradoDe(kAna), 201);
  puesto.Escribe("202").Tecla(CSave);
  EXPECT_EQ(GradoDe(kAna), 202);
  EXPECT_EQ(GradoDe(kDario), 201);  // number 20
  EXPECT_EQ(GradoDe(kBeto), 101);   // another level

  // The window asks for the next range.
  puesto.Escribe("2\r16\r20\r203").Tecla(CSave).Tecla(CEsc);
  EXPECT_EQ(GradoDe(kDario), 203);
  EXPECT_EQ(GradoDe(kAna), 202);
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(CambiosMasivos, AStudentHeldElsewhereUndoesTheWholeRun) {
  const Retenida<TAlumno> dario(AlumH, {.Doc = kDario});
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(122).Escribe("2\r1\r30\r202").Tecla(CSave).Pantalla(),
              HasSubstr("Registro bloqueado por MARTA"));
  // Ana comes before Dario and was free to be changed, so her old grade shows that the change was
  // taken back.
  EXPECT_EQ(GradoDe(kAna), 201);
  EXPECT_EQ(GradoDe(kDario), 201);
  EXPECT_THAT(puesto.Tecla(CEsc).Pantalla(), HasSubstr("Carga Automática de Grados"));
}

TEST_F(CambiosMasivos, ARunUndoneTakesItsProgressAway) {
  const Retenida<TAlumno> dario(AlumH, {.Doc = kDario});
  // Each reaches Ana (2-15) before Dario (2-20).
  const struct {
    int comando;
    const char* teclas;
  } kCasos[] = {{122, "2\r1\r30\r202"}, {1422, "2\r1\r30\r1/26\r2/26\rA\r"}, {1423, "3"}};
  for (const auto& caso : kCasos) {
    // A new workstation for each case keeps the screen of one run from being mistaken for that of
    // the next.
    Puesto puesto(escuela);
    const TextoDePantalla pantalla = puesto.Menu(caso.comando).Escribe(caso.teclas).Tecla(CSave).Pantalla();
    EXPECT_THAT(pantalla, HasSubstr("Registro bloqueado por MARTA")) << caso.comando;
    EXPECT_THAT(pantalla, testing::Not(HasSubstr("Legajo Nro.:"))) << caso.comando;
  }
}

// A run reads its students first and holds each one only when it comes to it.
TEST_F(CambiosMasivos, AChangeIsMadeOnTheStudentAsStoredWhenItIsHeld) {
  // These copies are read before the two changes below, so they are out of date by the time the
  // run gets them.
  const TAlumno ana = Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}).value();
  const TAlumno beto = Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual}).value();
  escuela.Cambia(kAna, [](TAlumno& a) { a.Nombre = "ALVAREZ ANA MARIA"; });
  ASSERT_TRUE(Alumno.Borra(beto));
  CorreCambio({2, 9}, [&](CambioMasivo& corrida) {
    const auto aSala = [](TAlumno& a) { a.Info(Ciclo_Actual).Grado = 150; };
    // Ana is changed only if the call for Beto returns true, so a student deleted in the meantime
    // must not stop the run.
    return corrida.Cambia(beto, aSala) && corrida.Cambia(ana, aSala);
  });
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->Nombre, "ALVAREZ ANA MARIA");
  EXPECT_EQ(GradoDe(kAna), 150);
  EXPECT_FALSE(Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual}));
}

TEST_F(CambiosMasivos, AutoCodigoRebuildsTheFeesNotYetCharged) {
  escuela.Debita(kAna, Cuota(2, kAnioDePrueba), 1000);
  Puesto puesto(escuela);
  // The first cell sets item 1 to A. The second copies item 1 of the January code, a P, into item
  // 2, and not the A just set.
  puesto.Menu(1422).Escribe("2\r1\r30\r1/26\r2/26\r").Escribe("A\rC1\r").Tecla(CSave).Tecla(CEsc);
  EXPECT_EQ(Alumno.Busca(kDario, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[2], "APIIIIIIIIIIIII");
  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[2], "P");
  EXPECT_EQ(Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[2], "P");
}

TEST_F(CambiosMasivos, AutoCopiaCopiesTheFeeBeforeForEveryLevel) {
  escuela.Inscribe({kDocDni, 49'000'000}, "ARCE ZOE", 4, 101, 0);  // number 0, first of all
  for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario, DocTipo{kDocDni, 49'000'000}})
    escuela.Cambia(alumno, [](TAlumno& a) { a.Info(Ciclo_Actual).Codigo[2] = "IIPD"; });
  // A fee already charged must keep the code it was charged with, so Carla is the one student left
  // out.
  escuela.Debita(kCarla, Cuota(3, kAnioDePrueba), 1000);
  Puesto puesto(escuela);
  puesto.Menu(1423).Escribe("3\r").Tecla(CSave);
  for (const DocTipo alumno : {kAna, kBeto, kDario, DocTipo{kDocDni, 49'000'000}})
    EXPECT_EQ(Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[3], "IIPD");
  EXPECT_EQ(Alumno.Busca(kCarla, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[3], "P");  // already charged
}

TEST_F(CambiosMasivos, CopiaGradoMovesOnlyThoseEnrolledForNextYear) {
  for (const DocTipo alumno : {kAna, kDario})
    escuela.Cambia(alumno, [](TAlumno& a) { a.Info(CicloDe(kAnioDePrueba + 1)) = {.Nivel = 3, .Grado = 301}; });
  // Both students have a grade for next year, but only Ana is charged its fee 0. That charge is
  // what makes the run move her and not Dario.
  escuela.Debita(kAna, Cuota(0, kAnioDePrueba + 1), 800);
  Puesto puesto(escuela);
  puesto.Menu(1251).Escribe("201").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);  // no grade to move them to
  puesto.Escribe("302").Tecla(CSave);
  EXPECT_EQ(GradoDe(kAna, kAnioDePrueba + 1), 302);
  EXPECT_EQ(GradoDe(kDario, kAnioDePrueba + 1), 301);
  EXPECT_EQ(GradoDe(kAna), 201);
}

TEST_F(CambiosMasivos, AsignaLegNumbersOnAcrossTheGrades) {
  escuela.Inscribe({kDocDni, 49'000'000}, "ARCE ZOE", 4, 101, 50, 'F');
  Puesto puesto(escuela);
  puesto.Menu(1253).Escribe("101\r201").Tecla(CSave);
  const auto legajo = [](DocTipo alumno) {
    return Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Legajo;
  };
  // The count does not start again at grade 201: Beto and Zoe take 1 and 2 in grade 101, so Dario
  // goes on with 3. Zoe's old number, 50, is replaced.
  EXPECT_EQ(legajo(kBeto), 1);  // boys first
  EXPECT_EQ(legajo({kDocDni, 49'000'000}), 2);
  EXPECT_EQ(legajo(kDario), 3);
  EXPECT_EQ(legajo(kAna), 4);
  EXPECT_EQ(legajo(kCarla), 3);  // grade 301 is not in the range
}

}  // namespace
}  // namespace tizaro
