#include "fees/calc/calculo.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "util/cuota.h"

namespace tizaro {
namespace {

using testing::ElementsAreArray;

constexpr int kDecimales = 2;

// Three items named after their place; the first due date has no surcharge, the second 10 % and the third is unset.
Tarifa TarifaDe(std::initializer_list<double> importes) {
  Tarifa tarifa;
  int item = 0;
  for (const double importe : importes) {
    ++item;
    tarifa.Arancel[item] = importe;
    tarifa.Materia[item] = "ITEM " + std::to_string(item);
  }
  tarifa.Vencimiento[1] = {20260310, 0};
  tarifa.Vencimiento[2] = {20260320, 10};
  return tarifa;
}

RBecaTipo Becas() {
  RBecaTipo becas;
  becas.FBecas[6] = {100, "HERMANOS"};  // code "5"
  becas.FBecas[11] = {25, "MERITO"};    // code "Q"
  return becas;
}

// A line as the receipt shows it.
struct Linea {
  std::string concepto, beca, imp100, importe;
  bool operator==(const Linea&) const = default;
};
void PrintTo(const Linea& linea, std::ostream* salida) {
  *salida << '{' << linea.concepto << '|' << linea.beca << '|' << linea.imp100 << '|' << linea.importe << '}';
}

std::vector<Linea> LineasDe(const CuotaLiquidada& cuota) {
  std::vector<Linea> lineas;
  for (const LineaDeCuota& linea : cuota.LiqVec)
    lineas.push_back({linea.Concepto, linea.Beca, linea.Imp100, linea.Importe});
  return lineas;
}

CuotaLiquidada Liquida(std::string_view codigo, const Tarifa& tarifa, double porcentaje = kCuotaEntera) {
  CuotaLiquidada cuota = CalcLiqui(codigo, tarifa, Becas(), porcentaje, kDecimales);
  CalcDescto(cuota, codigo, tarifa, porcentaje, kDecimales);
  return cuota;
}

TEST(CalcLiqui, PricesEachItemByItsLetter) {
  const struct {
    const char* codigo;
    std::initializer_list<double> importes;
    double porcentaje;
    std::vector<Linea> lineas;
    double primero, segundo;  // the totals at the first two due dates
  } casos[] = {
      {"               ", {100, 200}, 100, {}, 0, 0},
      {"III", {100, 200, 300}, 100, {}, 0, 0},
      // Only named: no amount, and it adds nothing.
      {"AP", {100, 200}, 100, {{"ITEM 1", "", "", ""}, {"ITEM 2", "", "    200,00", "    200,00"}}, 200, 220},
      // A full scholarship charges 0 and names it; an empty entry of the table charges in full.
      {"5Q9",
       {100, 200, 300},
       100,
       {{"ITEM 1", "HERMANOS", "    100,00", "      0,00"},
        {"ITEM 2", "MERITO", "    200,00", "    150,00"},
        {"ITEM 3", "", "    300,00", "    300,00"}},
       450,
       495},
      // Lower case bills like capitals; a code shorter than the items leaves the rest out.
      {"pq",
       {100, 200, 300},
       100,
       {{"ITEM 1", "", "    100,00", "    100,00"}, {"ITEM 2", "MERITO", "    200,00", "    150,00"}},
       250,
       275},
      // Each line is rounded on its own, and the surcharge once more on the total.
      {"PPP",
       {100, 100, 100},
       33.3333,
       {{"ITEM 1", "", "    100,00", "     33,33"},
        {"ITEM 2", "", "    100,00", "     33,33"},
        {"ITEM 3", "", "    100,00", "     33,33"}},
       99.99,
       109.99},
  };
  for (const auto& caso : casos) {
    const CuotaLiquidada cuota = CalcLiqui(caso.codigo, TarifaDe(caso.importes), Becas(), caso.porcentaje, kDecimales);
    SCOPED_TRACE(caso.codigo);
    EXPECT_THAT(LineasDe(cuota), ElementsAreArray(caso.lineas));
    EXPECT_DOUBLE_EQ(cuota.TxVenc[1].RTotal, caso.primero);
    EXPECT_DOUBLE_EQ(cuota.TxVenc[2].RTotal, caso.segundo);
    EXPECT_EQ(cuota.TxVenc[1].SFecha, "10/03/26");
  }
}

TEST(CalcLiqui, ADueDateThatIsNotSetStaysBlank) {
  const CuotaLiquidada cuota = Liquida("PD", TarifaDe({1000, 100}));
  EXPECT_EQ(std::string(cuota.TxVenc[1].STotal), "     900,00");
  EXPECT_EQ(std::string(cuota.TxVenc[2].STotal), "     990,00");
  EXPECT_EQ(cuota.TxVenc[3].SFecha, "        ");
  EXPECT_EQ(std::string(cuota.TxVenc[3].STotal), std::string(11, ' '));
  EXPECT_EQ(cuota.TxVenc[3].RTotal, 0);
}

TEST(CalcDescto, TakesTheDiscountsForPayingOnTime) {
  const struct {
    const char* codigo;
    std::initializer_list<double> importes;
    double porcentaje;
    std::vector<Linea> lineas;
    double primero, segundo;
  } casos[] = {
      // A percentage goes where its item stands and counts the charges before it.
      {"PEP",
       {1000, 10, 500},
       100,
       {{"ITEM 1", "", "  1.000,00", "  1.000,00"},
        {"ITEM 2", "", "     10,00", "   -100,00"},
        {"ITEM 3", "", "    500,00", "    500,00"}},
       1400,
       1540},
      // Fixed discounts go to the end first, so that a later percentage counts them as well.
      {"DPE",
       {100, 1000, 10},
       100,
       {{"ITEM 2", "", "  1.000,00", "  1.000,00"},
        {"ITEM 1", "", "    100,00", "   -100,00"},
        {"ITEM 3", "", "     10,00", "    -90,00"}},
       810,
       891},
      // Half the fee: the charges and the fixed discount are halved, and the percentage is taken off what is left.
      {"PDE",
       {1001, 201, 10},
       50,
       {{"ITEM 1", "", "  1.001,00", "    500,50"},
        {"ITEM 2", "", "    201,00", "   -100,50"},
        {"ITEM 3", "", "     10,00", "    -40,00"}},
       360,
       396},
      // A name-only line neither counts nor ends the base.
      {"APE",
       {0, 300, 10},
       100,
       {{"ITEM 1", "", "", ""}, {"ITEM 2", "", "    300,00", "    300,00"}, {"ITEM 3", "", "     10,00", "    -30,00"}},
       270,
       297},
      // Lower case counts here too.
      {"pe",
       {200, 5},
       100,
       {{"ITEM 1", "", "    200,00", "    200,00"}, {"ITEM 2", "", "      5,00", "    -10,00"}},
       190,
       209},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    const CuotaLiquidada cuota = Liquida(caso.codigo, TarifaDe(caso.importes), caso.porcentaje);
    EXPECT_THAT(LineasDe(cuota), ElementsAreArray(caso.lineas));
    EXPECT_DOUBLE_EQ(cuota.TxVenc[1].RTotal, caso.primero);
    EXPECT_DOUBLE_EQ(cuota.TxVenc[2].RTotal, caso.segundo);
  }
}

TEST(CalcDescto, ThePercentageIsTakenOffTheWholeAmountsHoweverWide) {
  // 2.000.000,00 does not fit a line's ten columns; the discount is still a tenth of it.
  const CuotaLiquidada cuota = Liquida("PE", TarifaDe({2'000'000, 10}));
  ASSERT_EQ(cuota.LiqVec.size(), 2u);
  EXPECT_EQ(cuota.LiqVec[1].Monto, -200'000);
  EXPECT_EQ(std::string(cuota.LiqVec[1].Importe), "-200000,00");
  EXPECT_EQ(cuota.TxVenc[1].RTotal, 1'800'000);
}

TEST(CalcDescto, AnItemWithoutANameIsStillChargedAndCounted) {
  Tarifa tarifa = TarifaDe({100, 200, 10});
  tarifa.Materia[1] = "";
  const CuotaLiquidada cuota = Liquida("PPE", tarifa);
  EXPECT_THAT(LineasDe(cuota), ElementsAreArray(std::vector<Linea>{{"", "", "    100,00", "    100,00"},
                                                                   {"ITEM 2", "", "    200,00", "    200,00"},
                                                                   {"ITEM 3", "", "     10,00", "    -30,00"}}));
  EXPECT_EQ(cuota.TxVenc[1].RTotal, 270);
}

TEST(TieneDescto, FindsOnlyCapitals) {
  EXPECT_TRUE(TieneDescto("PPD"));
  EXPECT_TRUE(TieneDescto("E"));
  EXPECT_FALSE(TieneDescto("ppde"));
  EXPECT_FALSE(TieneDescto("PPP"));
}

TEST(AgregaLinea, ALineAfterFifteenChargesIsKept) {
  const std::initializer_list<double> importes = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  CuotaLiquidada cuota = CalcLiqui("PPPPPPPPPPPPPPP", TarifaDe(importes), Becas(), kCuotaEntera, kDecimales);
  AgregaLinea(cuota, "DESCUENTO  10.00% MAS TEXTO QUE SOBRA", -15, kDecimales);
  ASSERT_EQ(cuota.LiqVec.size(), 16u);
  EXPECT_EQ(cuota.LiqVec[15].Concepto, "DESCUENTO  10.00% MAS TEX");
  EXPECT_EQ(std::string(cuota.LiqVec[15].Imp100), std::string(10, ' '));
  EXPECT_EQ(std::string(cuota.LiqVec[15].Importe), "    -15,00");
  EXPECT_EQ(cuota.TxVenc[1].RTotal, 135);
  EXPECT_EQ(std::string(cuota.TxVenc[1].STotal), "    135,00");
  EXPECT_EQ(cuota.TxVenc[2].RTotal, 165);  // later due dates keep their totals
}

TEST(MCuota, IsTheAliasOrTheNumberAndYear) {
  CtaAlias = {{Cuota(0, 2027), "MAT"}};
  EXPECT_EQ(MCuota(Cuota(0, 2027)), "MAT  ");
  EXPECT_EQ(MCuota(Cuota(0, 1999)), " 0/99");
  EXPECT_EQ(MCuota(Cuota(3, 2004)), " 3/04");
  EXPECT_EQ(MCuota(Cuota(12, 2026)), "12/26");
  CtaAlias.clear();
}

}  // namespace
}  // namespace tizaro
