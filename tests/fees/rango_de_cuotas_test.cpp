/*
 * Checks how a typed list of fees, such as 1/04..11/04,0/05, becomes ranges and how those are then
 * searched. FRangoC puts the parsed ranges in the RangoCs it was built on, and GetStr turns them
 * back into text. RanCGetMin, RanCGetMax, EnRango and CuotasDe work on the ranges alone. A fee is
 * written number/year, and number 0 comes first in its year.
 */
#include "fees/calc/rango_de_cuotas.h"

#include <gmock/gmock.h>

#include <string>

namespace tizaro {
namespace {

using testing::ElementsAre;

// Shows where the cursor goes after a fault.
struct Campo : FRangoC {
  using FRangoC::FRangoC;
  using FText::ErrPos;
};

// The ranges of a text the field accepts.
RangoCs Lee(std::string texto) {
  RangoCs rangos;
  FRangoC campo({1, 1}, "", rangos);
  EXPECT_TRUE(campo.PutStr(texto)) << texto;
  return rangos;
}

TEST(FRangoC, ReadsFeesAndRangesAndWritesThemBack) {
  RangoCs rangos;
  FRangoC campo({1, 1}, "", rangos);
  std::string texto = "1/04..11/04,0/05";
  ASSERT_TRUE(campo.PutStr(texto));
  EXPECT_THAT(rangos, ElementsAre(RangoC{Cuota(1, 2004), Cuota(11, 2004)}, RangoC{Cuota(0, 2005), Cuota(0, 2005)}));
  EXPECT_EQ(campo.GetStr(), "1/04..11/04,0/05");

  // Years run to 2089, and those of the last century compare before them.
  EXPECT_THAT(Lee("5/96,3/89"),
              ElementsAre(RangoC{Cuota(5, 1996), Cuota(5, 1996)}, RangoC{Cuota(3, 2089), Cuota(3, 2089)}));
}

TEST(FRangoC, RefusesAFaultWithTheCursorOnIt) {
  // Positions count from 0, and one equal to the length puts the cursor just after the text, as
  // with 30/04 at 5. The last text is refused for its eleven entries, not its 55 characters, since
  // a longer text with fewer entries is accepted further down.
  const struct {
    const char* texto;
    int posicion;
  } casos[] = {
      {" 1/04", 0},
      {"1/04 ", 4},
      {"1/04.", 4},
      {"1/04...2/04", 6},
      {"1/04..2/04..3/04", 10},
      {"30/04", 5},
      {"5/90", 4},
      {"5/", 2},
      {"/04", 3},
      {"1/04,a", 5},
      {"0/26,1/26,2/26,3/26,4/26,5/26,6/26,7/26,8/26,9/26,10/26", 55},
  };
  for (const auto& caso : casos) {
    RangoCs rangos{{Cuota(1, 2026), Cuota(2, 2026)}};
    Campo campo({1, 1}, "", rangos);
    std::string texto = caso.texto;
    EXPECT_FALSE(campo.PutStr(texto)) << caso.texto;
    EXPECT_EQ(campo.ErrPos, caso.posicion) << caso.texto;
    EXPECT_EQ(rangos.size(), 1u) << caso.texto;  // the value stays as it was
  }
}

TEST(FRangoC, AnEmptyTextClearsTheValue) {
  EXPECT_TRUE(Lee("").empty());
  // With no ranges there is no fee to return, so both ends are fixed values.
  EXPECT_EQ(RanCGetMin({}), Cuota(15, 2020));
  EXPECT_EQ(RanCGetMax({}), Cuota());
}

TEST(FRangoC, ALongListIsShownInTheLengthOfTheField) {
  RangoCs rangos = Lee("1/4..2/4,3/4..4/4,5/4..6/4,7/4..8/4,9/4..10/4,11/4..12/4,13/4..14/4");
  FRangoC campo({1, 1}, "", rangos);
  // With two digits for each year the full text would take 81 characters. It is cut at 79, which
  // drops the last year.
  EXPECT_EQ(campo.GetStr(), "1/04..2/04,3/04..4/04,5/04..6/04,7/04..8/04,9/04..10/04,11/04..12/04,13/04..14/");
}

TEST(RanCGetMin, GivesTheEarliestAndTheLatestFee) {
  // The maximum is taken from the ends: 1/28 comes after 0/28 but, as the start of its range, does
  // not count.
  const RangoCs rangos = Lee("3/27..5/27,11/26,1/28..0/28");
  EXPECT_EQ(RanCGetMin(rangos), Cuota(11, 2026));
  EXPECT_EQ(RanCGetMax(rangos), Cuota(0, 2028));  // the end of the range typed backwards
  EXPECT_EQ(RanCGetMin(Lee("3/04,5/96")), Cuota(5, 1996));
}

TEST(EnRango, FindsAFeeInAnyRangeButNoneInOneTypedBackwards) {
  const RangoCs rangos = Lee("11/26..1/26,3/27..5/27,0/28");
  // 5/26 lies between the two ends, but nothing is both from 11/26 on and up to 1/26.
  EXPECT_FALSE(EnRango(Cuota(5, 2026), rangos));
  EXPECT_TRUE(EnRango(Cuota(3, 2027), rangos));
  EXPECT_TRUE(EnRango(Cuota(5, 2027), rangos));
  EXPECT_FALSE(EnRango(Cuota(6, 2027), rangos));
  EXPECT_TRUE(EnRango(Cuota(0, 2028), rangos));
  // Numbers run to 29 and go on with 0 of the next year.
  EXPECT_THAT(CuotasDe(Lee("28/26..1/27")),
              ElementsAre(Cuota(28, 2026), Cuota(29, 2026), Cuota(0, 2027), Cuota(1, 2027)));
}

}  // namespace
}  // namespace tizaro
