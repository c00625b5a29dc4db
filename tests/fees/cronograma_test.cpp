/*
 * Checks the plan of dated documents that pays off a debt: the next due date, the whole series,
 * its recalculation around typed values, and the totals. The functions get their data as
 * arguments, so no school is set up. The dates of a series follow the due-date rule tested first.
 * An empty series and a refused one are different results.
 */
#include "fees/documents/cronograma.h"

#include <gmock/gmock.h>

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CasoDeFecha {
  Fecha desde;
  DiasDeVencimiento dias;
  Fecha siguiente;
};

// 2026: 31 January and 28 February are Saturdays, 10 May and 5 April Sundays.
class Vencimientos : public testing::TestWithParam<CasoDeFecha> {};

// The result lies strictly after the starting date: 10 April with day 10 gives May. A day that the
// month lacks becomes its last one, and a weekend moves on to Monday, so from 2 February day 31
// means Saturday 28 February, and then 2 March.
TEST_P(Vencimientos, TheNextDueDate) { EXPECT_EQ(NextFecha(GetParam().desde, GetParam().dias), GetParam().siguiente); }

INSTANTIATE_TEST_SUITE_P(Cronograma, Vencimientos,
                         testing::Values(CasoDeFecha{20260310, {10}, 20260410}, CasoDeFecha{20260410, {10}, 20260511},
                                         CasoDeFecha{20260130, {31}, 20260202}, CasoDeFecha{20260202, {31}, 20260302},
                                         CasoDeFecha{20260302, {31}, 20260331}, CasoDeFecha{20260331, {31}, 20260430},
                                         CasoDeFecha{20260305, {5, 20}, 20260320},
                                         CasoDeFecha{20260320, {5, 20}, 20260406}));

struct CasoDeSerie {
  const char* nombre;
  CondicionesDeDocumentos condiciones;
  DiasDeVencimiento dias;
  std::vector<TImpDoc> esperados;
};

class Series : public testing::TestWithParam<CasoDeSerie> {};

TEST_P(Series, TheDocuments) { EXPECT_EQ(CalcDocs(GetParam().condiciones, GetParam().dias), GetParam().esperados); }

// Without an amount per document the first one takes the whole debt, and no interest arises. A
// small excess joins the last document: after two of 100, 305 leaves 105, paid as one.
INSTANTIATE_TEST_SUITE_P(
    Cronograma, Series,
    testing::Values(CasoDeSerie{"NoDebt", {.neto = 0, .primera = 20260310, .impxDoc = 100}, {10}, {}},
                    CasoDeSerie{
                        "OneForAll", {.neto = 300, .primera = 20260310, .intDiario = 0.1}, {10}, {{20260310, 300}}},
                    CasoDeSerie{"ThreeEven",
                                {.neto = 300, .primera = 20260310, .impxDoc = 100},
                                {10},
                                {{20260310, 100}, {20260410, 100}, {20260511, 100}}},
                    CasoDeSerie{"TheTailWithinTenPercent",
                                {.neto = 305, .primera = 20260310, .impxDoc = 100},
                                {10},
                                {{20260310, 100}, {20260410, 100}, {20260511, 105}}},
                    // June has 30 days: 3 % on the 500 left.
                    CasoDeSerie{"InterestOnTheRest",
                                {.neto = 1000, .primera = 20260601, .intDiario = 0.1, .impxDoc = 500},
                                {1},
                                {{20260601, 500}, {20260701, 515}}}),
    [](const testing::TestParamInfo<CasoDeSerie>& caso) { return caso.param.nombre; });

TEST(Cronograma, ASeriesThatNeverEndsIsRefused) {
  // At 1 % a day, 30 days on the 990 left add 297 while a document pays 10, so the debt would keep
  // growing.
  EXPECT_FALSE(CalcDocs({.neto = 1000, .primera = 20260601, .intDiario = 1, .impxDoc = 10}, {1}));
  // 100 documents of 10 pay 1000 exactly; one more cent does not fit.
  EXPECT_EQ(CalcDocs({.neto = 1000, .primera = 20260601, .impxDoc = 10}, {1})->size(), MaxDocs);
  // A hundred documents of 9,09 pay only 909, and the 91,01 left is too much to join the last.
  EXPECT_FALSE(CalcDocs({.neto = 1000.01, .primera = 20260601, .impxDoc = 9.09}, {1}));
}

TEST(Cronograma, OnlyDaysOfAMonthCount) {
  EXPECT_THAT(DiasValidos({0, 45}), IsEmpty());
  EXPECT_THAT(DiasValidos({0, 5, 31, 32}), ElementsAre(5, 31));
}

TEST(Cronograma, TypedAmountsAndDatesStay) {
  const CondicionesDeDocumentos condiciones{.neto = 300, .primera = 20260310, .impxDoc = 100};
  // A zero date or amount is filled in: here the next due date, and the 100 that the typed 200
  // leaves of 300.
  EXPECT_EQ(ReCalcDocs({{20260310, 200}, {0, 0}}, condiciones, {10}),
            (std::vector<TImpDoc>{{20260310, 200}, {20260410, 100}}));
  // An amount over the rest takes only the rest and ends the series.
  EXPECT_EQ(ReCalcDocs({{20260315, 400}, {20260410, 50}}, condiciones, {10}), (std::vector<TImpDoc>{{20260315, 300}}));
}

TEST(Cronograma, CompleteDocumentsAndTheirTotals) {
  // A document without its date or its amount is dropped, not completed. The interest is what the
  // others add up to beyond the net debt: 310 - 300 = 10.
  const std::vector<TImpDoc> completos =
      DocumentosCompletos({{20260310, 100}, {0, 50}, {20260410, 0}, {20260510, 210}});
  EXPECT_EQ(completos, (std::vector<TImpDoc>{{20260310, 100}, {20260510, 210}}));
  EXPECT_EQ(Totales(completos, 300), (TotalesDeDocumentos{.cantidad = 2, .total = 310, .intereses = 10}));
}

}  // namespace
}  // namespace tizaro
