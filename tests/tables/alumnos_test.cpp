/*
 * Checks how students are stored and found when their data is split over AlumH, AlumDat and
 * AlumCl, the last with a row per school year. The fixture fills a test school and adjusts Ana and
 * Dario so that the orders by level and by grade differ. Its tests go through Alumno and then look
 * into the three tables to see what was written or left behind. Promises that put off a claim are
 * checked on the same data, while scholarship codes and the sorted list work on students built in
 * memory.
 */
#include "tables/students/alumnos.h"

#include <gmock/gmock.h>

#include "platform/cp437.h"
#include "platform/error.h"
#include "support/escuela.h"
#include "tables/students/filas_de_alumno.h"
#include "tables/students/lista_de_alumnos.h"
#include "tables/students/promesas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using enum IxLectura;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kAnterior = CicloDe(kAnioDePrueba - 1);
constexpr int kSiguiente = CicloDe(kAnioDePrueba + 1);
constexpr DocTipo kNuevo{kDocPasaporte, 77};

// The first letter of the given name tells the sample students apart.
char Inicial(const TAlumno& alumno) { return alumno.Nombre.at(alumno.Nombre.find(' ') + 1); }

// Spells a walk as one letter per student, so "BA" means Beto and then Ana.
std::string Iniciales(Recorrido<TAlumno> alumnos) {
  std::string iniciales;
  for (const TAlumno& alumno : alumnos) iniciales += Inicial(alumno);
  return iniciales;
}

// Ana was also here last year and is enrolled for the next.
class Alumnos : public testing::Test {
 protected:
  Alumnos() {
    // The three values are Nivel, Legajo and Grado. Last year's 1-40 must not be found in the
    // current year, and next year's row lies beyond the current ones when walking by level.
    escuela.Puebla().Cambia(kAna, [](TAlumno& ana) {
      ana.OSocial = "OSDE";
      ana.Info(kAnterior) = {1, 40, 103};
      ana.Info(kSiguiente) = {2, 15, 202};
    });
    // Dario shares level 2 with Ana, whose Legajo is 15. With 2 he comes before her only if the
    // numbers are compared as numbers, not as text.
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.Info(Ciclo_Actual).Legajo = 2; });
    // 200 is the upper end of the range given to DeGrados below, which shows that the end is
    // included. It also puts Ana before Dario by grade, though she follows him by level.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Grado = 200; });
  }

  Escuela escuela;
};

TEST_F(Alumnos, EachOrderIsWalkedBothWays) {
  const std::map<ListAlumnoTipo, std::string> ordenes = {{AlumnoNumero, "CADB"},
                                                         {AlumnoNombre, "ABCD"},
                                                         {AlumnoFlia, "ABCD"},
                                                         {AlumnoNivel, "BDAC"},
                                                         {AlumnoGrLeg, "BADC"}};
  for (const auto& [orden, esperado] : ordenes) {
    SCOPED_TRACE(orden);
    EXPECT_EQ(Iniciales(Alumno.Todos(orden, {Al_Completo, Ciclo_Actual})), esperado);

    const OrdenTemporal enOrden(Alumno, orden);
    std::string ida, vuelta;
    TAlumno alumno;
    for (Alumno.Lee(alumno, First, {Al_Completo, Ciclo_Actual}); !Alumno.Fin();
         Alumno.Lee(alumno, Next, {Al_Completo, Ciclo_Actual}))
      ida += Inicial(alumno);
    // Walking backwards, each letter goes in at the front, so a correct walk spells the same
    // string as the forward one.
    for (Alumno.Lee(alumno, Last, {Al_Completo, Ciclo_Actual}); !Alumno.Fin();
         Alumno.Lee(alumno, Previous, {Al_Completo, Ciclo_Actual}))
      vuelta.insert(0, 1, Inicial(alumno));
    EXPECT_EQ(ida, esperado);
    EXPECT_EQ(vuelta, esperado);
  }
  EXPECT_EQ(Iniciales(Alumno.DeFamilia(1, {Al_Completo, Ciclo_Actual})), "AB");
  EXPECT_EQ(Iniciales(Alumno.DeNiveles(2, 4, {Al_Completo, Ciclo_Actual})), "DAC");
  EXPECT_EQ(Iniciales(Alumno.DeGrados(101, 200, {Al_Completo, Ciclo_Actual})), "BA");
  EXPECT_EQ(Iniciales(Alumno.DeNiveles(1, 1, {Al_Completo, kAnterior})), "A");
  EXPECT_EQ(Alumno.BuscaPorLegajo(2, 15, {Al_Completo, Ciclo_Actual})->Doc, kAna);
  // Ana had 1-40 last year only, so the search in the current year must miss it.
  EXPECT_FALSE(Alumno.BuscaPorLegajo(1, 40, {Al_Completo, Ciclo_Actual}));
}

TEST_F(Alumnos, StepsByLevelStayInTheSchoolYear) {
  const OrdenTemporal porNivel(Alumno, AlumnoNivel);
  TAlumno alumno;
  alumno.Info(Ciclo_Actual).Nivel = 4;
  // Nobody is in level 4 this year. The search must report the end instead of running on into next
  // year's rows.
  EXPECT_FALSE(Alumno.Lee(alumno, SKey, {Al_Completo, Ciclo_Actual}));
  EXPECT_TRUE(Alumno.Fin());

  ASSERT_TRUE(Alumno.Lee(alumno, Last, {Al_Completo, Ciclo_Actual}));
  // A step that fails leaves the record as it was, still Carla.
  EXPECT_FALSE(Alumno.Lee(alumno, Next, {Al_Completo, Ciclo_Actual}));
  EXPECT_EQ(alumno.Doc, kCarla);
  // Ana's row of next year ends the walk on Carla, the year's last, so the step back reads the one before her.
  EXPECT_TRUE(Alumno.Lee(alumno, Previous, {Al_Completo, Ciclo_Actual}) && alumno.Doc == kAna);
  EXPECT_TRUE(Alumno.Lee(alumno, Next, {Al_Completo, Ciclo_Actual}) && alumno.Doc == kCarla);
}

TEST_F(Alumnos, WhatWasNotReadIsKeptAndFollowsANewDocument) {
  ASSERT_TRUE(GrabaObsAlumno(kAna, "obs"));
  TAlumno esperada = *Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual});
  // Reads the current year alone and without the additional data, so leida lacks OSocial and Ana's
  // other two years.
  const TAlumno leida = *Alumno.Busca(kAna, {Al_Parcial | AL_CicloActual, Ciclo_Actual});
  EXPECT_EQ(leida.OSocial, "");
  EXPECT_EQ(leida.CLInfo.size(), 1);

  TAlumno cambiada = leida;
  cambiada.Doc = esperada.Doc = kNuevo;
  cambiada.Info(Ciclo_Actual).Codigo[29] = esperada.Info(Ciclo_Actual).Codigo[29] = "P5";
  // The change is made from the partial copy. Refo must carry over what leida never held, or the
  // full read below would differ from esperada in OSocial and the other years.
  ASSERT_TRUE(Alumno.Refo(leida, cambiada));
  EXPECT_EQ(Alumno.Busca(kNuevo, {Al_Completo, Ciclo_Actual}), esperada);
  EXPECT_EQ(LeeObsAlumno(kNuevo), "obs");
  EXPECT_FALSE(AlumH.Busca(kAna) || AlumDat.Busca(kAna) || !AlumCl.Con(kAna).Vacio());
}

TEST_F(Alumnos, AYearWithoutALevelIsNotStored) {
  // Ana has three yearly rows. Last year's goes because its level becomes 0, and the further year
  // gets a Legajo but no level, so two remain.
  escuela.Cambia(kAna, [](TAlumno& ana) {
    ana.Info(kAnterior).Nivel = 0;
    ana.Info(kSiguiente + 1).Legajo = 1;
  });
  EXPECT_EQ(AlumCl.Con(kAna).Lista().size(), 2);
}

TEST_F(Alumnos, ARefusedWriteChangesNothing) {
  const TAlumno ana = *Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual});
  TAlumno otra = ana;
  otra.Doc = kBeto;
  EXPECT_FALSE(Alumno.Graba(otra));
  EXPECT_FALSE(Alumno.Refo(ana, otra));

  // The last of the three tables refuses, after the other two were written.
  otra.Doc = kNuevo;
  // This row, planted under the new document, is what makes AlumDat refuse the writes below.
  ASSERT_TRUE(AlumDat.Graba(otra));
  EXPECT_FALSE(Alumno.Graba(otra));
  EXPECT_FALSE(Alumno.Refo(ana, otra));
  EXPECT_FALSE(Alumno.Existe());

  EXPECT_EQ(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}), ana);
  EXPECT_EQ(Alumno.Cant(), 4);
  // Ana's three years and one for each of the other three students. Yearly rows left over from a
  // refused write would raise the count.
  EXPECT_EQ(AlumCl.Cant(), 6);
}

TEST_F(Alumnos, ADeleteTakesEveryRow) {
  TAlumno ana{.Doc = kAna};
  // Just one year is read, yet the delete must also take the rows of the years that were not.
  ASSERT_TRUE(Alumno.Lee(ana, Key, {Al_Parcial | AL_CicloActual, Ciclo_Actual}));
  EXPECT_TRUE(Alumno.BorraActual());
  EXPECT_FALSE(Alumno.Existe());
  // Three students remain with one row in each table. Any yearly row of Ana's left behind would
  // make the sum more than 9.
  EXPECT_EQ(AlumH.Cant() + AlumDat.Cant() + AlumCl.Cant(), 3 * 3);
}

TEST_F(Alumnos, AStudentWhoLacksAPartIsFatal) {
  ASSERT_TRUE(AlumDat.Borra({.Doc = kAna}) && AlumH.Borra({.Doc = kBeto}));
  // A partial read does not touch AlumDat, so the missing row goes unnoticed until Al_Completo
  // asks for it.
  EXPECT_TRUE(Alumno.Busca(kAna, {Al_Parcial, Ciclo_Actual}));
  EXPECT_THAT(
      [] {
        Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual});
      },
      ThrowsMessage<ErrorFatal>(HasSubstr("datos adicionales")));
  // Beto's yearly row still leads to him by 1-7, and the failure comes when his row in AlumH is
  // looked for.
  EXPECT_THAT(
      [] {
        Alumno.BuscaPorLegajo(1, 7, {Al_Completo, Ciclo_Actual});
      },
      ThrowsMessage<ErrorFatal>(HasSubstr("datos cabecera")));
}

TEST_F(Alumnos, APromiseHoldsBackAClaimUntilItsDate) {
  const TAlumno ana = *Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual});
  ASSERT_TRUE(Prome.Graba({1, kAna, Cuota(3, 2026), 20260420}));
  Fecha vencimiento = 0;
  // On the promised date itself the claim goes ahead, and a promise for installment 3 does not
  // hold back installment 2. Neither call touches vencimiento.
  EXPECT_TRUE(ReclamaCuota(ana, Cuota(3, 2026), 20260420, vencimiento));
  EXPECT_TRUE(ReclamaCuota(ana, Cuota(2, 2026), 20260419, vencimiento));
  EXPECT_EQ(vencimiento, 0);
  EXPECT_FALSE(ReclamaCuota(ana, Cuota(3, 2026), 20260419, vencimiento));
  EXPECT_EQ(vencimiento, 20260420);
}

TEST(Beca, CountsOnlyBeforeAnItemBilledInFull) {
  const std::map<std::string, std::optional<char>> casos = {
      {"I 5", '5'}, {"qP", 'q'}, {"P5", {}}, {"p5", {}}, {"", {}}};
  for (const auto& [codigos, beca] : casos) {
    TAlumno alumno;
    alumno.Info(CicloDe(2026)).Codigo[3] = codigos;
    EXPECT_EQ(alumno.TieneBeca(Cuota(3, 2026)), beca) << codigos;
  }
}

TEST(ListaDeAlumnos, HasEachOrder) {
  TAlumnos lista;
  const auto agrega = [&](int numero, const char* nombre, char sexo, int familia, int grado, int legajo) {
    TAlumno alumno{.Doc = {kDocDni, numero}, .Nombre = nombre, .NFlia = familia, .Sexo = sexo};
    // The hundreds of the grade are the level: 102 / 100 is 1.
    alumno.Info(Ciclo_Actual) = {grado / 100, legajo, grado};
    lista.emplace_back(alumno, Ciclo_Actual);
  };
  agrega(1, "Peña"_cp, 'F', 3, 101, 9);
  agrega(2, "PEREZ", 'M', 2, 101, 8);
  agrega(3, "álvarez"_cp, 'F', 1, 102, 7);
  agrega(4, "PAZ", 'm', 4, 101, 10);
  // The same student goes in twice, yet the expected strings hold a single 4, so Reordena must
  // drop the repeat. The first order tried meets it; the later ones get the shortened list.
  agrega(4, "PAZ", 'm', 4, 101, 10);
  // By OA_Legajo 10 follows 9, as numbers do. By OA_ABC neither case nor accents matter: álvarez
  // leads, and Peña comes before PEREZ. OA_SexABC puts the small m among the M's.
  const std::map<OrdenDeLista, std::string> ordenes = {
      {OA_Legajo, "3214"},   {OA_ABC, "3412"},  {OA_SexABC, "4213"},   {OA_Grado, "2143"},
      {OA_GradoABC, "4123"}, {OA_Flia, "3214"}, {OA_GradoFlia, "2143"}};
  for (const auto& [orden, esperado] : ordenes) {
    Reordena(lista, orden);
    std::string numeros;
    for (const TAlRec& alumno : lista) numeros += std::to_string(alumno.Doc.Numero);
    EXPECT_EQ(numeros, esperado) << orden;
  }
}

}  // namespace
}  // namespace tizaro
