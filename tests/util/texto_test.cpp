/*
 * Checks the text helpers, the formatter and the display of documents, above all what each does
 * when an item is wider than its place. Plain text and numbers are cut to the width, whereas a
 * Cifra, the result of Using, is printed whole.
 */
#include "util/texto.h"

#include <gmock/gmock.h>

#include "platform/cp437.h"
#include "util/documento.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

TEST(Texto, PadsCutsAndTrims) {
  EXPECT_EQ(UsingS("Ana", 5) + UsingS("Mariana", 5) + UsingS("x", -1), "Ana  Maria");
  EXPECT_EQ(Cadena(5, "ab") + Cadena(3, "") + Spc(-2), "ababa");
  EXPECT_EQ(Centrado("abc", 8) + Centrado("abc", 2), "  abcabc");
  EXPECT_EQ(StrLCero(7, 3) + StrLCero(1234, 3) + StrL(-5, 3) + StrL(1234, 2), "0071234 -51234");
  // Blanks alone leave one blank here but nothing in RTrim.
  EXPECT_EQ(LTrim("   "), " ");
  EXPECT_EQ(RTrim("   "), "");
  EXPECT_EQ(Trim("  a b "), "a b");
  EXPECT_EQ(Up_String("peña az{"_cp), "PEñA AZ{"_cp);
  EXPECT_EQ(CStrLen("~F2~:Graba"), 8);
  // The byte 0x1A ends the text, so what follows it is not a line.
  EXPECT_THAT(LineasDe("uno\r\n\r\ndos\n\x1Atres"), ElementsAre("uno", "", "dos"));
}

TEST(FormatStr, PadsAndCutsEachItemToItsWidth) {
  EXPECT_EQ(FormatStr("[%4d|%-4d|%05d|%2d]", 12, 12, 4711, 126), "[  12|12  |04711|26]");
  // Text aligned left keeps its start; aligned right it keeps its end.
  EXPECT_EQ(FormatStr("[%-4s|%4s|%5s]", "Mariana", std::string("Mariana"), "Ana"), "[Mari|iana|  Ana]");
  EXPECT_EQ(FormatStr("%c%c %x 5%% %s", 'a', 66, 255, 'z'), "aB FF 5% z");
  // 1# jumps to the item numbered 1 counting from 0, which is the 2.
  EXPECT_EQ(FormatStr("%1#%3d %s", 1, 2, "tres"), "  2 tres");
  EXPECT_EQ(FormatStr("10 % de %s %d %", "esto"), "10 % de esto %d %");
}

TEST(FormatStr, AFigureIsNeverCut) {
  const Cifra ancha = Using(-1234567.5, 8, 2);
  EXPECT_EQ(FormatStr("%8s|%-8s|%13s", ancha, ancha, ancha), "-1234567,50|-1234567,50|  -1234567,50");
  EXPECT_EQ(UsingS(ancha, 8), "-1234567,50");
  // LTrim keeps the result a figure, so it is still not cut at 4.
  EXPECT_EQ(UsingS(LTrim(Using(1500, 12, 2)), 4), "1.500,00");
}

TEST(Documento, ShowsItsKindAndItsNumber) {
  EXPECT_EQ(DocumentoStr({kDocDni, 12345678}), "DNI 12.345.678");
  EXPECT_EQ(DocumentoStr({9, 1500}), "         1.500");
}

}  // namespace
}  // namespace tizaro
