// The grids of the fees each student owes or paid, their summaries, and the judgement of one fee they share with the
// payment rating.
#include <gmock/gmock.h>

#include "fees/reports/cuotas_por_grado.h"
#include "fees/reports/pago_de_cuota.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/promesas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Fecha kHoy = 20260316;
constexpr Cuota kCuota(3, 2026);

RCCTipo Mov(int codigo, double importe, Fecha fecha = 20260305) {
  return {.Doc = kAna, .Fecha = fecha, .Codigo = codigo, .Cuota = kCuota, .Importe = importe};
}

struct CasoDePago {
  const char* caso;
  std::vector<RCCTipo> movimientos;  // by code, as they are loaded
  std::optional<Fecha> promesa;
  TipoPago esperado;
};

TEST(ClasificacionDeCuota, EachFeeIsJudgedByItsCodes) {
  // The code weighs more than the sum: 100 + 100 + 100 + 700 of discounts, write-off and
  // cancellation equals the charge of 1000 and the fee is still Impaga, while a ccSaldo settles
  // it. A part payment comes before a promise, so 400 of 1000 is Parcial even with the promise
  // past. A charge of 0.0000001 counts as 0, so its broken promise does not make it Vencida.
  const std::vector<CasoDePago> casos = {
      {"paid in full, after a part", {Mov(ccDebito, 1000), Mov(ccPago, 600), Mov(ccParcial, 400)}, {}, TipoPago::Total},
      {"paid in full but never charged", {Mov(ccPago, 500)}, {}, TipoPago::Total},
      {"not charged", {}, {}, TipoPago::Baja},
      {"charged with surcharges only", {Mov(ccRec1Vto, 50)}, {}, TipoPago::Baja},
      {"charged at 0", {Mov(ccDebito, 0)}, {}, TipoPago::Total},
      {"charged at a millionth", {Mov(ccDebito, 0.0000001)}, kHoy - 1, TipoPago::Total},
      {"settled after a part", {Mov(ccDebito, 1000), Mov(ccParcial, 400), Mov(ccSaldo, 600)}, {}, TipoPago::Total},
      {"settled by its balance alone", {Mov(ccDebito, 1000), Mov(ccSaldo, 1000)}, {}, TipoPago::Total},
      {"paid in part", {Mov(ccDebito, 1000), Mov(ccParcial, 400)}, {}, TipoPago::Parcial},
      {"paid in part, promise past", {Mov(ccDebito, 1000), Mov(ccParcial, 400)}, kHoy - 1, TipoPago::Parcial},
      {"discounted, written off and cancelled",
       {Mov(ccDebito, 1000), Mov(ccDescto, 100), Mov(ccDtoxTerm, 100), Mov(ccDtoxIncobrable, 100),
        Mov(ccDtoxAnulacion, 700)},
       {},
       TipoPago::Impaga},
      {"promised for today", {Mov(ccDebito, 1000)}, kHoy, TipoPago::Pospuesta},
      {"promised for yesterday", {Mov(ccDebito, 1000)}, kHoy - 1, TipoPago::Vencida},
      {"owed", {Mov(ccDebito, 1000), Mov(ccRecxMora, 30)}, {}, TipoPago::Impaga},
  };
  for (const CasoDePago& caso : casos)
    EXPECT_EQ(Pago_Cuota(caso.movimientos, caso.promesa, kHoy), caso.esperado) << caso.caso;
}

// Ana's fees 2 to 4 and the promises of her family; what lies outside them or belongs to Beto is not loaded.
TEST(ClasificacionDeCuota, TheLoadedAccountOfAStudent) {
  Escuela escuela;
  escuela.Puebla();
  escuela.Debita(kAna, Cuota(1, 2026), 100);
  escuela.Debita(kAna, Cuota(2, 2026), 200);
  escuela.Debita(kAna, Cuota(4, 2026), 400);
  escuela.Movimiento(kAna, ccParcial, Cuota(4, 2026), 150, 20260410);
  escuela.Movimiento(kAna, ccParcial, Cuota(4, 2026), 50, 20260402);
  escuela.Debita(kAna, Cuota(5, 2026), 500);
  escuela.Debita(kBeto, Cuota(3, 2026), 300);
  ASSERT_TRUE(Prome.Graba({1, kAna, Cuota(2, 2026), 20260320}));
  ASSERT_TRUE(Prome.Graba({1, kAna, Cuota(5, 2026), 20260320}));
  ASSERT_TRUE(Prome.Graba({1, kBeto, Cuota(3, 2026), 20260320}));

  const CtaCteDeAlumno cuenta =
      LeeCtaCte(*Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}), Cuota(2, 2026), Cuota(4, 2026));
  // Fee 2 gives its charge and fee 4 its charge and two part payments, 1 + 3 = 4; fees 1 and 5 are
  // out of range and fee 3 is Beto's.
  EXPECT_EQ(cuenta.movimientos.size(), 4U);
  EXPECT_THAT(cuenta.De(Cuota(3, 2026)), IsEmpty());
  ASSERT_EQ(cuenta.De(Cuota(4, 2026)).size(), 3U);
  // The charge is at 0 and the parts follow by date, so the one of the 2nd comes before that of
  // the 10th although it was entered later.
  EXPECT_EQ(cuenta.De(Cuota(4, 2026))[1].Fecha, 20260402);
  EXPECT_EQ(cuenta.Promesa(Cuota(2, 2026)), 20260320);
  EXPECT_EQ(cuenta.Promesa(Cuota(3, 2026)), std::nullopt);
  EXPECT_EQ(cuenta.Promesa(Cuota(5, 2026)), std::nullopt);
}

TEST(CuotasPorGrado, TheHeadingNamesTheGrades) {
  Escuela escuela;
  escuela.Puebla();
  // The grades here are 101, 201 and 301. From 102 the next one is 201, and for 300 it is 301; 998
  // has none after it and falls back to 301. The pair 0 and 999 stands for the whole school.
  const std::vector<std::tuple<int, int, std::string>> casos = {
      {0, 999, "Listado General"},
      {201, 201, "Grado : 201 A"},
      {102, 300, "Desde Grado : 201 A hasta : 301 A"},  // codes without a grade stand for the next one
      {0, 998, "Desde Grado : 101 A hasta : 301 A"},    // or for the last
  };
  for (const auto& [desde, hasta, texto] : casos) EXPECT_EQ(DHGradoStr(desde, hasta), texto) << desde << ".." << hasta;
  // The rating names the last grade for a last code without one.
  EXPECT_EQ(DHGradoStr(102, 200, HastaSinGrado::ElUltimo), "Desde Grado : 201 A hasta : 301 A");
  // 200 has no grade: by default it moves on to 201, and with ElUltimo it goes to 301. A code that
  // exists, such as 201, is kept in both modes.
  EXPECT_EQ(DHGradoStr(102, 200), "Desde Grado : 201 A hasta : 201 A");
  EXPECT_EQ(DHGradoStr(102, 201, HastaSinGrado::ElUltimo), "Desde Grado : 201 A hasta : 201 A");
}

const std::string kRaya(80, '-');
const std::string kHoja1 = "INFORME DE CUOTAS  --  " + Izq("COLEGIO DE PRUEBA", 31) + "16/03/26 - Hoja Nro.: 1";
const std::string kColumnas = "Flia/Niv/Leg. Apellido y Nombre      Cuotas: 0  1  2  3  4  5  6  7  8  9  10 11";

// The family (or blanks), level, number and name, and marks from fee 1 on.
std::string Grilla(const std::string& familia, int nivel, int legajo, const std::string& nombre,
                   const std::string& marcas) {
  // 4 + 3 + 5 + 1 + 31 columns and three blanks for fee 0 make 47, so a mark with one blank before
  // it falls at column 48, counting from 0, under the 1 of kColumnas. Each further fee takes three
  // columns.
  return Junta({Der(familia, 4), Der(std::to_string(nivel), 3), Der(std::to_string(legajo), 5), " ",
                Izq(nombre, 31 + 3), marcas});
}

// A fee's line of a summary: its description and, if any, the total and each count with its share.
std::string Resumen(int cuota, const std::string& cifras = "") {
  return " Débito de Cuota " + Der(std::to_string(cuota), 2) + "/26" + Blancos(5) + " " + cifras + "\n";
}

std::string Cuenta(int cantidad, const std::string& porcentaje) {
  return Der(std::to_string(cantidad), 8) + Der(porcentaje, 7);
}

void Agrega(std::vector<std::string>& lineas, const std::vector<std::string>& mas) {
  lineas.insert(lineas.end(), mas.begin(), mas.end());
}

// The top of the summary of defaulters, after what ends the grid.
std::vector<std::string> Morosos(const std::string& antes) {
  // antes is a form feed when a grid was printed first and empty when the summary is alone, since
  // the page break is joined to the title's own line.
  return {antes + "RESUMEN DE MOROSOS  --  " + Izq("COLEGIO DE PRUEBA", 37) + "16/03/26",
          kRaya,
          "                            Total    Pago Total    Pago Parcial     Impagas",
          "   Descripción Cuota       Débitos  Cant.  ( % )   Cant.  ( % )   Cant.  ( % )",
          kRaya,
          ""};
}

std::vector<std::string> Observaciones() {
  std::vector<std::string> lineas = {"\n\nObservaciones :"};
  for (int i = 0; i < 5; ++i) lineas.push_back("\n  " + Guiones(76, '.'));
  lineas.push_back("\f");
  return lineas;
}

// Fees 1 to 4 of March. Ana paid fee 1, paid part of fee 2 and owes fee 3. Beto, who left yesterday, paid fees 1 and 2
// and was not charged fee 3. Carla's family promised fee 1 for today and fee 2 for yesterday; her fee 3 was charged at
// 0. Dario was charged nothing. Nobody was charged fee 4.
class GrillaDeDeudores : public testing::Test {
 protected:
  GrillaDeDeudores() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(1, 2026), 1000);
    escuela.Paga(kAna, Cuota(1, 2026), 1000);
    escuela.Debita(kAna, Cuota(2, 2026), 1000);
    escuela.Movimiento(kAna, ccParcial, Cuota(2, 2026), 400);
    escuela.Debita(kAna, Cuota(3, 2026), 1000);
    escuela.Debita(kBeto, Cuota(1, 2026), 800);
    escuela.Paga(kBeto, Cuota(1, 2026), 800);
    escuela.Debita(kBeto, Cuota(2, 2026), 800);
    escuela.Paga(kBeto, Cuota(2, 2026), 800);
    escuela.Cambia(kBeto, [](TAlumno& beto) { beto.FEgreso = 20260315; });
    escuela.Debita(kCarla, Cuota(1, 2026), 900);
    escuela.Debita(kCarla, Cuota(2, 2026), 900);
    escuela.Debita(kCarla, Cuota(3, 2026), 0);
    // Fee 5 lies outside the range asked for and must show up neither in the grids nor in the
    // counts.
    escuela.Debita(kCarla, Cuota(5, 2026), 900);
    // The test day is the 16th, so this promise still holds and the next one, for the 15th, is
    // broken; the grid of debtors marks them X and V.
    Exige(Prome.Graba({2, kCarla, Cuota(1, 2026), 20260316}));
    Exige(Prome.Graba({2, kCarla, Cuota(2, 2026), 20260315}));
  }

  // Keeps ASSERT_TRUE out of the constructor, where its return would not compile. A failure ends
  // this helper alone, and the rest of the setup still runs.
  static void Exige(bool hecho) { ASSERT_TRUE(hecho); }

  // Fills the screen from its first field, saves and then types 1; teclas holds the first and last
  // fee and may add the first and last grade. With no print job the result is an empty vector, so
  // the caller's comparison fails and shows what was expected.
  std::vector<std::string> Impreso(int comando, const std::string& teclas = "1/26\r4/26\r") {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(teclas).Tecla(CSave).Escribe("1");
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.Trabajos().empty() ? std::vector<std::string>{} : puesto.LineasImpresas();
  }

  std::vector<std::string> Heading(const std::string& grados = "Listado General") {
    return {kHoja1, kRaya, Centrado(grados), kRaya, kColumnas, kRaya};
  }

  // An odd remainder goes to the right: "Listado General" has 15 columns, so (80 - 15) / 2 = 32
  // blanks stand before it.
  static std::string Centrado(const std::string& texto) { return Blancos((80 - Columnas(texto)) / 2) + texto; }

  Escuela escuela;
};

TEST_F(GrillaDeDeudores, TheGridOfDebtorsAndTheirSummary) {
  std::vector<std::string> esperadas = Heading();
  // Fee 1 is paid (.), fee 2 paid in part (p), fee 3 owed (D), and fee 4, which was not charged,
  // stays blank. Beto and Dario owe nothing and get no row.
  esperadas.push_back(Grilla("1", 2, 15, "ALVAREZ ANA", " .  p  D    "));
  esperadas.push_back(Grilla("2", 3, 3, "CASTRO CARLA", " X  V  .    "));
  Agrega(esperadas, Morosos("\f"));
  // A promise, kept or broken, still leaves the fee unpaid.
  esperadas.push_back(Resumen(1, "    3" + Cuenta(2, "66,67") + Cuenta(0, "0,00") + Cuenta(1, "33,33")));
  // The counts take in Beto, who has no row in the grid: he paid fee 2, Ana paid a part and
  // Carla's promise is broken, so each share is 1 of 3.
  esperadas.push_back(Resumen(2, "    3" + Cuenta(1, "33,33") + Cuenta(1, "33,33") + Cuenta(1, "33,33")));
  // Beto was not charged, so two charges remain: Carla's at 0 counts as paid in full and Ana's is
  // unpaid.
  esperadas.push_back(Resumen(3, "    2" + Cuenta(1, "50,00") + Cuenta(0, "0,00") + Cuenta(1, "50,00")));
  esperadas.push_back(Resumen(4));
  Agrega(esperadas, Observaciones());
  EXPECT_THAT(Impreso(1712), ElementsAreArray(esperadas));
}

TEST_F(GrillaDeDeudores, TheGridOfPayersCountsThoseStillEnrolled) {
  std::vector<std::string> esperadas = Heading();
  esperadas.push_back(Grilla("1", 2, 15, "ALVAREZ ANA", " P  p       "));
  // Ana's row already gives family 1, so the number is left blank on the next row of the same
  // family.
  esperadas.push_back(Grilla("", 1, 7, "ALVAREZ BETO", " P  P       "));
  esperadas.push_back(Grilla("2", 3, 3, "CASTRO CARLA", "       P    "));
  Agrega(esperadas, {"\fRESUMEN DE CUOTAS PAGAS  --  " + Izq("COLEGIO DE PRUEBA", 32) + "16/03/26", kRaya,
                     "                              Total                 Pago Total    Pago Parcial",
                     "   Descripción Cuota       Inscriptos              Cant.  ( % )   Cant.  ( % )", kRaya, ""});
  // Ana, Carla and Dario: Beto has left.
  const std::string inscriptos = "    3" + Blancos(15);
  // The share is taken on the enrolled: Ana and Beto paid, and 2 of 3 is 66,67, though Beto
  // himself is not among the three.
  esperadas.push_back(Resumen(1, inscriptos + Cuenta(2, "66,67") + Cuenta(0, "0,00")));
  esperadas.push_back(Resumen(2, inscriptos + Cuenta(1, "33,33") + Cuenta(1, "33,33")));
  esperadas.push_back(Resumen(3, inscriptos + Cuenta(1, "33,33") + Cuenta(0, "0,00")));
  esperadas.push_back(Resumen(4, inscriptos + Cuenta(0, "0,00") + Cuenta(0, "0,00")));
  Agrega(esperadas, Observaciones());
  EXPECT_THAT(Impreso(1717), ElementsAreArray(esperadas));
}

TEST_F(GrillaDeDeudores, TheSummaryAloneOfOneGrade) {
  // Grade 201: Ana and Dario, who was charged nothing.
  std::vector<std::string> esperadas = Morosos("");
  // One charge and not two, because a student who was not charged the fee adds nothing to its
  // total.
  esperadas.push_back(Resumen(1, "    1" + Cuenta(1, "100,00") + Cuenta(0, "0,00") + Cuenta(0, "0,00")));
  esperadas.push_back(Resumen(2, "    1" + Cuenta(0, "0,00") + Cuenta(1, "100,00") + Cuenta(0, "0,00")));
  esperadas.push_back(Resumen(3, "    1" + Cuenta(0, "0,00") + Cuenta(0, "0,00") + Cuenta(1, "100,00")));
  Agrega(esperadas, Observaciones());
  EXPECT_THAT(Impreso(1713, "1/26\r3/26\r201\r201\r"), ElementsAreArray(esperadas));
}

TEST_F(GrillaDeDeudores, FeesAfterTheFourteenthAreCounted) {
  escuela.Debita(kDario, Cuota(15, 2026), 500);
  escuela.Debita(kDario, Cuota(29, 2026), 500);
  escuela.Paga(kDario, Cuota(29, 2026), 500);
  std::vector<std::string> esperadas = Morosos("");
  esperadas.push_back(Resumen(15, "    1" + Cuenta(0, "0,00") + Cuenta(0, "0,00") + Cuenta(1, "100,00")));
  // The 13 fees between, which nobody was charged, still get their line, without figures.
  for (int cuota = 16; cuota < 29; ++cuota) esperadas.push_back(Resumen(cuota));
  esperadas.push_back(Resumen(29, "    1" + Cuenta(1, "100,00") + Cuenta(0, "0,00") + Cuenta(0, "0,00")));
  Agrega(esperadas, Observaciones());
  EXPECT_THAT(Impreso(1713, "15/26\r29/26\r"), ElementsAreArray(esperadas));
}

TEST_F(GrillaDeDeudores, AGridOfOneGradeOpensItsSheetEvenWithoutDebtors) {
  // Grade 101 holds only Beto, who owes nothing.
  std::vector<std::string> esperadas = Heading("Grado : 101 A");
  const std::vector<std::string> lineas = Impreso(1712, "1/26\r4/26\r101\r101\r");
  // Stops here when there are fewer than seven lines, since the next checks read the first six and
  // then lineas[6].
  ASSERT_GT(lineas.size(), esperadas.size());
  EXPECT_THAT(std::vector<std::string>(lineas.begin(), lineas.begin() + 6), ElementsAreArray(esperadas));
  // The summary follows the six heading lines at once, so the grid printed no student.
  EXPECT_EQ(lineas[6].substr(0, 20), "\fRESUMEN DE MOROSOS ");
}

TEST_F(GrillaDeDeudores, FeesOfTwoSchoolYearsAreRefused) {
  Puesto puesto(escuela);
  puesto.Menu(1712).Escribe("1/26\r1/27\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Las Cuotas deben corresponder al mismo Ciclo Lectivo."));
  // The first Esc closes the message and leaves the screen open, and the second returns to the
  // menu with nothing printed.
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Informe de Cuotas Impagas "));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
