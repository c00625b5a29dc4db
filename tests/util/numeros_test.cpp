/*
 * Pins down how amounts are rounded, written, read back and put into words. FRd settles the ties
 * that binary fractions blur, and the cases for Using and Traductor expect the same results, such
 * as 1.005 giving 1,01 and 01/100. Text going the other way is taken by AEntero and AReal only
 * when all of it is a number.
 */
#include "util/numeros.h"

#include <gtest/gtest.h>

#include <cmath>

#include "util/traductor.h"

namespace tizaro {
namespace {

TEST(Using, WritesAmountsTheArgentineWay) {
  // A narrow width first costs the thousands points, as 123456.78 does in 9 places; when even that
  // is too long, the figure runs over its width and keeps its digits, as -123456.78 does in 8.
  const struct {
    double numero;
    int largo, decimales;
    const char* texto;
  } casos[] = {
      {1234.5, 10, 2, "  1.234,50"},
      {-1234.5, 10, 2, " -1.234,50"},
      {-123456, 9, 0, " -123.456"},
      {0, 6, 2, "  0,00"},
      {0.07, 5, 2, " 0,07"},
      {-0.004, 6, 2, "  0,00"},
      {1.005, 4, 2, "1,01"},
      {999.995, 8, 2, "1.000,00"},
      {123456.78, 9, 2, "123456,78"},
      {1234567, 8, 0, " 1234567"},
      {-123456.78, 8, 2, "-123456,78"},
      {12345678901234, 18, 0, "12.345.678.901.234"},
  };
  for (const auto& caso : casos) EXPECT_EQ(std::string(Using(caso.numero, caso.largo, caso.decimales)), caso.texto);
  EXPECT_EQ(Using0(0.0000004, 6, 2), "      ");
  // Using0 blanks only what is practically zero; 0.001 still counts as an amount although it
  // prints as 0,00.
  EXPECT_EQ(Using0(0.001, 6, 2), "  0,00");
  EXPECT_EQ(StrReal(-1234.5, 9, 2), " -1234.50");
  EXPECT_EQ(UsingToReal("  -1.234,50"), -1234.5);
  EXPECT_EQ(UsingToReal("      "), 0);
}

TEST(FRd, EveryTieGoesAwayFromZero) {
  // The step grows with the amount, which reaches a thousand million in a short run and still
  // tries every cent below 10.
  for (int64_t centavos = 0; centavos < 100'000'000'000; centavos += 1 + centavos / 1000) {
    // 100 cents give 1005 / 1000 = 1.005, which has to become 1.01, and 1.0049 has to stay 1.00.
    const double empate = static_cast<double>(centavos * 10 + 5) / 1000;
    ASSERT_EQ(FRd(empate, 2), static_cast<double>(centavos + 1) / 100);
    ASSERT_EQ(FRd(-empate, 2), -static_cast<double>(centavos + 1) / 100);
    ASSERT_EQ(FRd(empate - 0.0001, 2), static_cast<double>(centavos) / 100);
  }
  // A value this close to a tie is taken as one; with one 9 less it is an ordinary fraction and
  // goes down.
  EXPECT_EQ(FRd(0.4999999999999999, 0), 1);
  EXPECT_EQ(FRd(0.499999999999999, 0), 0);
  EXPECT_EQ(FRd(123456789012.25, 6), 123456789012.25);
  EXPECT_FALSE(std::signbit(FRd(-0.001, 2)));
}

TEST(Numeros, ATypedNumberMustBeWhole) {
  EXPECT_EQ(AEntero("  +12"), 12);
  EXPECT_EQ(AReal(" -.5"), -0.5);
  for (const char* malo : {"", " ", "-", "+-1", "1 ", "1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(AReal(malo)) << malo;
  for (const char* malo : {"1.0", "99999999999999999999"}) EXPECT_FALSE(AEntero(malo)) << malo;
}

TEST(Traductor, WritesAnAmountInWords) {
  const std::pair<double, const char*> casos[] = {
      {0, ""},
      {21, " VEINTIUNO"},
      {30, " TREINTA"},
      {-31, " TREINTA Y UNO"},
      {100, " CIEN"},
      {110, " CIENTO DIEZ"},
      {1000, " UN MIL"},
      {21000, " VEINTIUNO MIL"},
      {31000, " TREINTA Y UN MIL"},
      {100000, " CIEN MIL"},
      {101001, " CIENTO UN MIL UNO"},
      {300500, " TRESCIENTOS MIL QUINIENTOS"},
      {999999.5, " UN MILLON"},
      {1250000, " UN MILLON DOSCIENTOS CINCUENTA MIL"},
      {2041000016, " DOS MIL CUARENTA Y UN MILLONES DIECISEIS"},
  };
  // Rounding comes before the words, so 999999.5 reads as a million, and the sign is dropped.
  for (const auto& [importe, palabras] : casos) EXPECT_EQ(Traductor(importe, 0), palabras);
  EXPECT_EQ(Traductor(125.5, 2), " CIENTO VEINTICINCO CON 50/100");
  EXPECT_EQ(Traductor(1.005, 2), " UNO CON 01/100");
  EXPECT_EQ(Traductor(0, 2), " CON 00/100");
}

}  // namespace
}  // namespace tizaro
