// Alt-P stops any report between two of its lines. F2 in the pause box abandons it: what went out is the start of the
// whole report, nothing follows it (no totals either), the job ends and the report leaves as it would at its end.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "support/puesto.h"
#include "tables/accounting/cuentas.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "util/memo.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

struct Caso {
  const char* nombre;
  int comando;
  std::string parametros;  // the keys before F2
  bool eligeImpresora;     // after F2: the first port from the list; else F2 alone prints on it
  std::string alTerminar;  // what the screen shows once the report is over: its parameters again, or the menu
  std::string cierre;      // the start of a closing line, which an abandoned report does not print
  int miradas = 3;         // at the keyboard, in vain, before Alt-P comes: it comes after the heading and a few lines
  std::string confirma = {CSave};  // the keys that end the parameters, when a port is chosen after them
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

const std::string kRayaDeAlumno(96, '-');

const Caso kCasos[] = {
    {"TrialBalance", 376, "010326\r310326", true, " Balance de Sumas y Saldos ", "TOTALES"},
    {"IncomeStatement", 377, "010326\r310326", true, " Estado de Resultados ", "TOTALES"},
    {"BudgetWorksheet", 374, "010326\r310326", true, "", "D I F E R E N C I A"},
    {"ScholarshipReport", 1742, "2\r1/26", true, " Informe General de Becas x Nivel ", "Porcentaje Gral."},
    {"AccountStatement", 1711, "2-15\r\r\r\rI", false, " Resumen de Cuenta Corriente ", kRayaDeAlumno + "\f"},
    // Two families have promises: it stops before the second.
    {"PromiseList", 136, "1\r3\r\r\rN", true, " Revisi", "\f", 1},
    // F8 in the review opens the family's observations, F8 there saves and prints them.
    {"FamilyObservations", 135, "1\r", true, " Revisi", "\f", 3, {CF8, CF8}},
};

// Enough of every report's matter for a few lines each.
class PausaDeListados : public testing::TestWithParam<Caso> {
 protected:
  PausaDeListados() {
    escuela.Puebla();
    for (int i = 1; i <= 6; ++i) {
      const int gasto = 10 + i;
      const int ingreso = 20 + i;
      EXPECT_TRUE(Cuenta.Guarda({.LEGAJO = gasto,
                                 .CODIGO = 51010100 + i,
                                 .DESCRIPCION = "GASTO " + std::to_string(i),
                                 .TIPO = 1,
                                 .PRESUPUESTO = Pto_Egreso}));
      EXPECT_TRUE(Cuenta.Guarda({.LEGAJO = ingreso,
                                 .CODIGO = 41010100 + i,
                                 .DESCRIPCION = "INGRESO " + std::to_string(i),
                                 .TIPO = 1,
                                 .PRESUPUESTO = Pto_Ingreso}));
      escuela.Asienta({.Fecha = 20260302 + i, .Tipo = 2},
                      {{.Legajo = gasto, .Importe = 100.0 * i}, {.Legajo = ingreso, .Importe = -100.0 * i}});
    }
    for (const int nivel : {1, 2}) escuela.FijaArancel(Cuota(1, 2026), nivel, {100, 200, 300, 400, 500, 600});
    for (int nro = 1; nro <= 6; ++nro) escuela.Debita(kAna, Cuota(nro, 2026), 1000);
    Prome.Graba({1, kAna, Cuota(3, 2026), 20260320});
    escuela.Debita(kCarla, Cuota(3, 2026), 1000);
    Prome.Graba({2, kCarla, Cuota(3, 2026), 20260415});
    std::vector<std::string> observaciones;
    for (int i = 1; i <= 70; ++i) observaciones.push_back("Nota " + std::to_string(i));
    EXPECT_TRUE(GrabaObsFlia(1, MemoDeLineas(observaciones)));
  }

  // Runs the report; Alt-P comes after that many looks at the keyboard, if any.
  static void Imprime(Puesto& puesto, std::optional<int> miradas) {
    const Caso& caso = GetParam();
    puesto.Menu(caso.comando).Escribe(caso.parametros);
    if (caso.eligeImpresora)
      for (const char tecla : caso.confirma) puesto.Tecla(tecla);
    if (miradas) puesto.Interrumpe(CParada, *miradas);
    if (caso.eligeImpresora)
      puesto.Escribe("1");
    else
      puesto.Tecla(CSave);
  }

  // The whole report, as it prints when nobody stops it.
  std::vector<std::string> Completo() {
    Puesto puesto(escuela);
    Imprime(puesto, std::nullopt);
    return puesto.LineasImpresas();
  }

  Escuela escuela;
};

TEST_P(PausaDeListados, AnAbandonedReportStopsBetweenLinesAndEndsItsJob) {
  const Caso& caso = GetParam();
  const std::vector<std::string> completo = Completo();
  ASSERT_THAT(completo, testing::Contains(testing::StartsWith(caso.cierre)));

  Puesto puesto(escuela);
  // The key comes after the heading and a few lines.
  Imprime(puesto, caso.miradas);
  ASSERT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);

  const std::vector<std::string> impresas = puesto.LineasImpresas();
  ASSERT_GT(impresas.size(), 0U);
  ASSERT_LT(impresas.size(), completo.size());
  EXPECT_THAT(impresas, ElementsAreArray(completo.begin(), completo.begin() + std::ssize(impresas)));
  EXPECT_THAT(impresas, Not(testing::Contains(testing::StartsWith(caso.cierre))));
  EXPECT_EQ(puesto.Trabajos().size(), 2U);  // the whole report's, and this one, ended
  EXPECT_THAT(puesto.Linea(kFilas), Not(HasSubstr("Imprimiendo")));
  if (caso.alTerminar.empty())
    EXPECT_TRUE(puesto.EnElMenu());
  else
    EXPECT_THAT(puesto.Pantalla(), HasSubstr(caso.alTerminar));
}

INSTANTIATE_TEST_SUITE_P(Listados, PausaDeListados, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace tizaro
