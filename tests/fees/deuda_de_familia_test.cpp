#include "fees/documents/deuda_de_familia.h"

#include <gmock/gmock.h>

#include "fees/documents/calculo_impreso.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/promesas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;

const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);

// Family 1 owes Ana's March in full, Beto's March in part, and Ana's April, which it promised to pay by today.
class DeudaDeFamilia : public testing::Test {
 protected:
  DeudaDeFamilia() {
    escuela.Puebla();
    escuela.Debita(kAna, kMarzo, 10000);
    escuela.Debita(kBeto, kMarzo, 100);
    escuela.Movimiento(kBeto, ccParcial, kMarzo, 40);
    escuela.Debita(kAna, kAbril, 5000);
    escuela.Debita(kCarla, kMarzo, 7000);
    Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kAbril, .Fecha = kHoyDePrueba});
    // Paid in full: not owed.
    escuela.Debita(kBeto, Cuota(2, 2026), 100);
    escuela.Paga(kBeto, Cuota(2, 2026), 100);
  }

  Escuela escuela;
};

TEST_F(DeudaDeFamilia, OwedFeesPromisedFirstThenUnpaidThenPartlyPaid) {
  const std::vector<TPagoCtaRec> cuotas = LeeRecs(1, ParametrosPorDefecto());
  ASSERT_EQ(cuotas.size(), 3u);
  EXPECT_EQ(cuotas[0].Cuota, kAbril);
  EXPECT_EQ(cuotas[0].Estado, esPospuesta);
  EXPECT_EQ(cuotas[0].PosFecha, kHoyDePrueba);
  EXPECT_EQ(cuotas[1].Doc, kAna);
  EXPECT_EQ(cuotas[1].Estado, esImpaga);
  EXPECT_EQ(cuotas[1].Importe, 10000);
  EXPECT_EQ(cuotas[2].Doc, kBeto);
  EXPECT_EQ(cuotas[2].Estado, esParcial);
  EXPECT_EQ(cuotas[2].Importe, 60);
  EXPECT_EQ(cuotas[2].Porc_Pago, 60);
  EXPECT_EQ(cuotas[2].Nom, "ALVAREZ BETO");
  EXPECT_EQ(cuotas[2].Niv, 1);
  EXPECT_EQ(cuotas[2].Leg, 7);
}

// 6 days at 0.5 % on the 10000 of March, due on the 10th; April is not due yet.
TEST_F(DeudaDeFamilia, ArrearsUpToTheDate) {
  escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
  escuela.FijaVencimientos(kAbril, {{20260410, 0}});
  TPagoCtaParamRec parametros = ParametrosPorDefecto();
  parametros.IntDiario = 0.5;
  const std::vector<TPagoCtaRec> cuotas = LeeRecs(1, parametros);
  EXPECT_EQ(cuotas[0].Mora, 0);
  EXPECT_EQ(cuotas[1].Mora, 300);
}

TEST_F(DeudaDeFamilia, TheListShowsEachFeeAndTheMarkedTotal) {
  Puesto puesto(escuela);
  puesto.Menu(1371).Escribe("1\r").Tecla(CSave);
  // From column 2 of row 6 of the window, one fee a row, all of them marked: level, student number, name, fee, amount,
  // debt and state.
  const auto cuota = [](int nivel, int legajo, std::string_view nombre, std::string_view periodo,
                        std::string_view importe, std::string_view deuda, std::string_view estado) {
    return Junta({"√ ", std::to_string(nivel), "  ", Der(std::to_string(legajo), 4), "  ", Izq(nombre, 25), " ",
                  periodo, " ", Der(importe, 11), " ", Der(deuda, 11), " ", Izq(estado, 6), " "});
  };
  EXPECT_EQ(puesto.Texto({1 + 2, 2 + 6}, 74),
            cuota(2, 15, "ALVAREZ ANA", " 4/26", "5.000,00", "5.000,00", "Pospuesta"));
  EXPECT_EQ(puesto.Texto({1 + 2, 2 + 8}, 74), cuota(1, 7, "ALVAREZ BETO", " 3/26", "60,00", "60,00", "Parcial"));
  // The marked total sits after its label at the foot of the window, which opens at column 1 of row 2.
  const auto total = [&] { return puesto.Texto({1 + 60, 2 + 19}, 18); };
  EXPECT_EQ(total(), "Total:" + std::string(2, ' ') + Der("15.060,00", 10));
  puesto.Escribe(" ");
  EXPECT_EQ(total(), "Total:" + std::string(2, ' ') + Der("10.060,00", 10));
}

// Carla also owes March of 2005. The list is the same whether opened from its menu or with F7 at the cashier.
TEST_F(DeudaDeFamilia, AnOldFeesYearShowsInTwoDigits) {
  escuela.Debita(kCarla, Cuota(3, 2005), 100, 20050301);
  for (const auto& [comando, tecla] : {std::pair{1371, CEsc}, {152, CF7}}) {
    SCOPED_TRACE(comando);
    Puesto puesto(escuela);
    puesto.Menu(comando);
    if (tecla != CEsc) puesto.Tecla(tecla);
    puesto.Escribe("2\r").Tecla(CSave);
    EXPECT_EQ(puesto.Texto({1 + 2, 2 + 6}, 74), Junta({"√ 3     3  ", Izq("CASTRO CARLA", 25), "  3/05 ",
                                                       Der("100,00", 11), " ", Der("100,00", 11), " Impaga "}));
    EXPECT_EQ(puesto.Texto({1 + 2, 2 + 7}, 74), Junta({"√ 3     3  ", Izq("CASTRO CARLA", 25), "  3/26 ",
                                                       Der("7.000,00", 11), " ", Der("7.000,00", 11), " Impaga "}));
  }
}

// Carla has no level this year: her document number, in nine columns, stands where a level and number would.
TEST_F(DeudaDeFamilia, AStudentWithoutThisYearShowsHerDocumentInPlaceOfLevelAndNumber) {
  escuela.Cambia(kCarla, [](TAlumno& carla) { carla.Info(Ciclo_Actual).Nivel = 0; });
  Puesto puesto(escuela);
  puesto.Menu(1371).Escribe("2\r").Tecla(CSave);
  EXPECT_EQ(puesto.Texto({1 + 2, 2 + 6}, 74), Junta({"√", Der("42000003", 9), " ", Izq("CASTRO CARLA", 25), "  3/26 ",
                                                     Der("7.000,00", 11), " ", Der("7.000,00", 11), " Impaga "}));
}

// 15060 in documents of 5000 from today, Monday 16 March, on the 10th; 10 May is a Sunday.
TEST_F(DeudaDeFamilia, DocumentsAreWorkedOutAndPrinted) {
  Puesto puesto(escuela);
  puesto.Menu(1371).Escribe("1\r").Tecla(CSave).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Detalle de Documentos"));
  puesto.Escribe("\r5000\r10\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("(3 Docs.)"));
  puesto.Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains(" 16/03/26     5.000,00 |" + std::string(23, ' ') + "|" + std::string(23, ' ') + "|" +
                               std::string(23, ' ')));
  EXPECT_THAT(lineas, Contains(" 11/05/26 " + Der("5.060,00", 12) + " |" + std::string(23, ' ') + "|" +
                               std::string(23, ' ') + "|" + std::string(23, ' ')));
  EXPECT_THAT(lineas, Contains("TOTAL 3 DOCUMENTOS:    15.060,00"));
  EXPECT_THAT(lineas, Contains("TOTAL INTERES     :         0,00"));
}

TEST(CalculoImpreso, TheFirstFeeTakesTheCentLeftOver) {
  std::vector<TPagoCtaRec> cuotas(3, TPagoCtaRec{.Importe = 100, .Marcado = true});
  cuotas.push_back({.Importe = 500});
  CalcIntxDoc(cuotas, 10, 2);
  EXPECT_DOUBLE_EQ(cuotas[0].IntxDoc, 3.34);
  EXPECT_DOUBLE_EQ(cuotas[1].IntxDoc, 3.33);
  EXPECT_DOUBLE_EQ(cuotas[2].IntxDoc, 3.33);
  EXPECT_EQ(cuotas[3].IntxDoc, 0);
  EXPECT_EQ(cuotas[0].Total, 100);
}

}  // namespace
}  // namespace tizaro
