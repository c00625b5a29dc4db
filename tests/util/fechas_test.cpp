/*
 * Checks the date arithmetic against the standard calendar, then how a fee, a number within a
 * year, is typed, stored, ordered and stepped. Dates are whole numbers such as 20260316, and 0
 * stands for no date. The alias table and the system date are global, so a test that sets them
 * affects what runs after it.
 */
#include "util/fechas.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/reloj_fijo.h"
#include "util/cuota.h"

namespace tizaro {
namespace {

TEST(Fechas, AgreeWithTheCalendarOnEveryDay) {
  using namespace std::chrono;
  // Day 1 is 1 January 1920, so this starts one day earlier and Incfecha brings it up to each day
  // in turn.
  Fecha ayer = 19191231;
  int numero = 1;
  for (sys_days dia = 1920y / 1 / 1; dia < sys_days(2100y / 1 / 1); dia += days(1), ++numero) {
    const year_month_day partes(dia);
    const Fecha hoy = PutAMD(int{partes.year()}, unsigned{partes.month()}, unsigned{partes.day()});
    ASSERT_EQ(CantDias(hoy), numero);
    ASSERT_EQ(DiasToFecha(numero), hoy);
    ASSERT_EQ(Ndia(hoy), static_cast<int>(weekday(dia).c_encoding()));
    Fecha anterior = hoy;
    Decfecha(anterior);
    ASSERT_EQ(anterior, ayer);
    Incfecha(ayer);
    ASSERT_EQ(ayer, hoy);
  }
}

TEST(Fechas, NoDateIsBlankAndIsNeverLate) {
  EXPECT_EQ(MFecha(0) + MFecha(20050309) + MHora(930), "  /  /  09/03/0509:30");
  EXPECT_EQ(CantDias(0), 0);
  EXPECT_EQ(RestaDias(20260310, 0), 0);
  EXPECT_EQ(RestaDias(0, 20260310), 0);
  // 2024 is a leap year, so 29 February lies between the two dates.
  EXPECT_EQ(RestaDias(20240228, 20240301), -2);
}

TEST(Fechas, AgeAndSeniority) {
  EXPECT_EQ(Edad(20150510, 20260509), 10);
  EXPECT_EQ(Edad(20150510, 20260510), 11);
  EXPECT_EQ(RestaFechas(20000331, 20000301), (Lapso{0, 0, 31}));
  // Both ends count: 17 days of December and 14 of January make 31, which is not carried into a
  // month.
  EXPECT_EQ(RestaFechas(20000114, 19991215), (Lapso{0, 0, 31}));
  EXPECT_EQ(RestaFechas(20030310, 19990301), (Lapso{4, 0, 10}));
  EXPECT_EQ(RestaFechas(20030228, 19990301), (Lapso{3, 11, 28}));
  EXPECT_EQ(RestaFechas(20010228, 20010131), (Lapso{0, 1, 0}));
}

TEST(Fechas, TwoDigitsReachTenYearsAhead) {
  const RelojFijo reloj(20260316);
  FijaFechaDelSistema(19990101);  // the machine's year rules, not the one typed at start-up
  EXPECT_EQ(GetFecha(), 19990101);
  // The fixed clock says 2026, so 36 is still within ten years and 37 falls back a century.
  EXPECT_EQ(AnioDeDosDigitos(36), 2036);
  EXPECT_EQ(AnioDeDosDigitos(37), 1937);
}

TEST(Cuota, IsTypedAsNumberAndYear) {
  // The high byte is the year less 1900 and the low byte the number: 105 and 3 for 3/05.
  EXPECT_EQ(ACuota("3/05").value().CtaWord(), 105 * 256 + 3);
  EXPECT_EQ(ACuota("0/91"), Cuota(0, 1991));
  EXPECT_EQ(ACuota("29/89"), Cuota(29, 2089));
  for (const char* mala : {"3", "3/", "/26", "30/26", "-1/26", "3/90", "3/190", "3/-5"})
    EXPECT_FALSE(ACuota(mala)) << mala;
}

TEST(Cuota, KeepsItsOrderWhenTheStoredWordTurnsNegative) {
  // Read without its sign, -32765 is 32771, or 128 * 256 + 3: fee 3 of 1900 + 128.
  EXPECT_EQ(Cuota::DeWord(-32765), Cuota(3, 2028));
  EXPECT_LT(Cuota(11, 2027), Cuota(0, 2028));
}

TEST(Cuota, ShowsItsAliasWhenItHasOne) {
  CtaAlias = {{Cuota(0, 2026), "MAT"}};
  EXPECT_EQ(MCuota(Cuota(0, 2026)) + MCuota(Cuota(3, 2004)) + MCuota(Cuota(10, 1999)), "MAT   3/0410/99");
  EXPECT_EQ(CuotaStr(Cuota(0, 2026)), "0/26");
  CtaAlias.clear();
}

TEST(Cuota, TheLastOfAYearIsFollowedByTheNextEnrolment) {
  Cuota cuota(28, 2027);
  IncCuota(cuota);
  // 29 is the highest number a year has, so only the step after it changes the year.
  EXPECT_EQ(cuota, Cuota(29, 2027));
  IncCuota(cuota);
  EXPECT_EQ(cuota, Cuota(0, 2028));
}

}  // namespace
}  // namespace tizaro
