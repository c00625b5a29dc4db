/*
 * Checks two reports drawn from the ledger, the trial balance (menu 376) and the income statement
 * (menu 377), against one small set of accounts and entries. The constructor places entries
 * before, inside and after the usual period, so the tests can tell opening balances from movements
 * of the period. Asiento posts a balanced pair of lines, and Imprime runs either report with the
 * dates typed into its form. Amounts are signed throughout: a debit is positive and a credit
 * negative.
 */
#include <gmock/gmock.h>

#include "libros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Balances : public Libros {
 protected:
  // With a period from 5 to 31 March, the entry of 2 March belongs to the opening balances and
  // that of 4 April must not appear. The opening figures add up to 1200, not zero, which is why
  // the total balance is 1.200,00 as well.
  Balances() {
    escuela.AltaCuenta(10, 11010100, "CAJA", 1, 1000);
    escuela.AltaCuenta(20, 21010100, "PROVEEDORES", 1, -300);
    escuela.AltaCuenta(30, 41010100, "CUOTAS");
    escuela.AltaCuenta(40, 51010100, "LIBRERIA");
    escuela.AltaCuenta(50, 11020100, "BANCO", 2, 500);  // no line at all
    escuela.AltaCuenta(60, 11030100, "FONDO FIJO");     // nor any balance
    Asiento(20260302, 10, 30, 200);
    Asiento(20260310, 40, 20, 150);
    Asiento(20260312, 20, 10, 100);
    Asiento(20260315, 10, 30, 400);
    Asiento(20260404, 10, 30, 1);
  }

  // The same amount is posted with opposite signs, so debits and credits stay equal in the totals
  // however many entries a test adds.
  void Asiento(Fecha fecha, int debe, int haber, double importe) {
    escuela.Asienta({.Fecha = fecha, .Tipo = 2},
                    {{.Legajo = debe, .Importe = importe}, {.Legajo = haber, .Importe = -importe}});
  }

  std::vector<std::string> Imprime(int comando, std::string_view fechas) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(fechas).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }

  // The eight columns of the trial balance, blank where the figure is zero.
  static std::string Cuenta(std::string_view cuenta, std::initializer_list<std::string_view> importes) {
    std::string linea = Izq(cuenta, 40);
    for (const std::string_view importe : importes) linea += Der(importe, 15);
    return linea;
  }
};

// Lines follow the account code, so BANCO (50) comes before PROVEEDORES (20). The first digit of
// the code picks the last columns: 1 assets, 2 liabilities, 5 losses, 4 gains. CAJA opens with
// 1000 + 200 = 1200, then 400 in and 100 out leave 1500. FONDO FIJO has neither balance nor
// movement and gets no line.
TEST_F(Balances, TheTrialBalanceSplitsTheClosingBalancesByClass) {
  const std::vector<std::string> impresas = Imprime(376, "050326\r310326");
  EXPECT_THAT(
      impresas,
      ElementsAre(
          "\x12\x1bP\x1b"
          "EBALANCE DE SUMAS Y SALDOS\x1b"
          "F  --  " +
              Izq("EMPRESA DE PRUEBA", 30) + "  --  16/03/26",
          Guiones(80), "     Movimientos procesados desde el 05/03/26 hasta 31/03/26.", "\x1bM\x0f" + Guiones(160),
          "Legajo  Código   Descripción               Saldo Inicial          Debe          Haber          "
          "Saldo        Activos        Pasivos       Perdidas      Ganacias",
          Guiones(160),
          Cuenta("  10 11010100 CAJA", {"1.200,00", "400,00", "100,00", "1.500,00", "1.500,00", "", "", ""}),
          // The opening balance of an account that nothing moved still counts.
          Cuenta("  50 11020100 BANCO", {"500,00", "", "", "500,00", "500,00", "", "", ""}),
          Cuenta("  20 21010100 PROVEEDORES", {"-300,00", "100,00", "150,00", "-350,00", "", "-350,00", "", ""}),
          Cuenta("  30 41010100 CUOTAS", {"-200,00", "", "400,00", "-600,00", "", "", "", "-600,00"}),
          Cuenta("  40 51010100 LIBRERIA", {"", "150,00", "", "150,00", "", "", "150,00", ""}), Guiones(160),
          Cuenta("TOTALES ... ",
                 {"1.200,00", "650,00", "650,00", "1.200,00", "2.000,00", "-350,00", "150,00", "-600,00"}) +
              "\f"));
}

// The debit of 0.004 is a movement, so its column shows 0,00, but the closing balance of 0.004 and
// its asset column stay blank.
TEST_F(Balances, ABalanceThatRoundsToZeroLeavesItsColumnBlank) {
  Asiento(20260320, 60, 50, 0.004);
  const std::vector<std::string> impresas = Imprime(376, "200326\r200326");
  EXPECT_THAT(impresas, testing::Contains(Cuenta("  60 11030100 FONDO FIJO", {"", "0,00", "", "", "", "", "", ""})));
}

// Eight lines are the six of the heading, a rule and the totals. Unlike an account line, the
// totals print their zeros.
TEST_F(Balances, WithoutAnEndDateTheTrialBalanceHasNoAccount) {
  const std::vector<std::string> impresas = Imprime(376, "050326\r");
  ASSERT_EQ(impresas.size(), 8);
  EXPECT_EQ(impresas[7],
            Cuenta("TOTALES ... ", {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}) + "\f");
}

// Movements of the period alone count here: CUOTAS shows 400, without the 200 of 2 March that the
// trial balance carries as opening balance. XX2 is 150 / 400 = 37.50, and the difference of 250
// stands under the gains.
TEST_F(Balances, TheIncomeStatementSetsGainsAgainstLosses) {
  // The two empty share cells of the loss half, for an account that has gains only.
  const std::string ganancia = "|       |       |";
  EXPECT_THAT(
      Imprime(377, "050326\r310326"),
      ElementsAre(
          "\x12\x1bM\x1b"
          "EESTADO DE RESULTADOS\x1b"
          "F  --  " +
              Izq("EMPRESA DE PRUEBA", 30) + "  --  16/03/26",
          Guiones(96, '='), "     Movimientos procesados desde el 05/03/26 hasta 31/03/26.", Guiones(96),
          "XX1: Incidencia porcentual del importe sobre el total de Ganancias o Pérdidas",
          "XX2: Incidencia porcentual de los importes de Pérdidas sobre el total Ganancias", Guiones(96, '='),
          "                                       |   G A N A N C I A S   |        P E R D I D A S        |",
          "Legajo  Código   Descripción           |-----------------------|-------------------------------|",
          "                                       |     Importe   |  XX1  |     Importe   |  XX1  |  XX2  |",
          Guiones(96, '='),
          Izq("  30 41010100 CUOTAS", 39) + "|" + Der("400,00", 15) + "|100.00 |" + Blancos(15) + ganancia,
          Izq("  40 51010100 LIBRERIA", 39) + "|" + Blancos(15) + "|       |" + Der("150,00", 15) + "|100.00 | 37.50 |",
          Guiones(96, '='),
          Izq("TOTALES ... ", 39) + "|" + Der("400,00", 15) + "|100.00 |" + Der("150,00", 15) + "|100.00 | 37.50 |",
          Guiones(96), Izq("DIFERENCIA ... ", 39) + "|" + Der("250,00", 15) + Blancos(40) + "|", Guiones(96, '='),
          "\f"));
}

// Just the entry of 10 March falls in these two days, a loss of 150. With gains of zero the XX2
// share is printed as 0.00, while the XX1 share of the gains total still reads 100.00.
TEST_F(Balances, APeriodWithoutGainsShowsZeroShares) {
  const std::vector<std::string> impresas = Imprime(377, "100326\r110326");
  ASSERT_EQ(impresas.size(), 18);
  EXPECT_EQ(impresas[11], Izq("  40 51010100 LIBRERIA", 39) + "|" + Blancos(15) + "|       |" + Der("150,00", 15) +
                              "|100.00 |  0.00 |");
  EXPECT_EQ(impresas[13],
            Izq("TOTALES ... ", 39) + "|" + Der("0,00", 15) + "|100.00 |" + Der("150,00", 15) + "|100.00 |  0.00 |");
  // The 24 blanks cover the gains amount (15) and its share cell (9), which moves the difference
  // under the losses, without a minus sign.
  EXPECT_EQ(impresas[15], Izq("DIFERENCIA ... ", 39) + "|" + Blancos(24) + Der("150,00", 15) + Blancos(16) + "|");
}

}  // namespace
}  // namespace tizaro
