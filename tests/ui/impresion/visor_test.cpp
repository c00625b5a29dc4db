/*
 * Checks how printed output is turned into plain lines and how the viewer then shows them.
 * VistaPrevia consumes the printer codes and leaves a NUL where bold is switched; MiraFile reads a
 * file, pages and scrolls through its lines, and can save them under a name asked for with F8. The
 * viewer tests write the file first and then run MiraFile in a simulated console.
 */
#include "ui/impresion/visor.h"

#include <gmock/gmock.h>

#include "support/carpeta_temporal.h"
#include "support/consola.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/vista_previa.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(VistaPrevia, TurnsPrinterCodesIntoLines) {
  // The form feed gives two blank lines, a line feed without a return joins its neighbours, and
  // the text after 0x1A is ignored.
  EXPECT_THAT(VistaPrevia("uno\r\n\fdos\ntres\r\n\x1Anada"), ElementsAre("uno", "", "", "dostres"));
  // Both bold switches become NULs, the expanded "cd" gets a blank after each letter, and the
  // other codes leave no trace.
  EXPECT_THAT(VistaPrevia(EliteOn + CondOn + "a" + EOn + "b" + EOff + SbOn + LQOff + VT + ExpLine + "cd"),
              ElementsAre("a\0b\0c d "s));
  EXPECT_THAT(VistaPrevia(Cadena(300, 'x') + "\r\ny"), ElementsAre(Cadena(255, 'x'), "y"));
  // A code cut off before its argument is dropped without reading past the end.
  EXPECT_THAT(VistaPrevia("a\033C"), ElementsAre("a"));
}

TEST(VistaPrevia, AnArgumentIsNeverAControlCode) {
  for (const char argumento : {10, 12, 13, 14, 15, 18, 26})
    for (const std::string& codigo : {"\033J"s, "\0333"s, "\033A"s, "\033W"s, "\033w"s, "\033l"s, "\033C\0"s})
      EXPECT_THAT(VistaPrevia("a" + codigo + argumento + "bc"), ElementsAre("abc"));
  // ESC B takes its arguments up to the NUL, so the return and the 0x1A among them neither end the
  // line nor the text.
  EXPECT_THAT(VistaPrevia("a\033B\x0D\x1A\x44\0\0332bc"s), ElementsAre("abc"));
}

class Visor : public testing::Test {
 protected:
  // The file is written at once but viewed when the returned program runs, so one program can
  // serve several consoles.
  std::function<void()> Mira(const std::string& impreso) {
    carpeta.Escribe("listado", impreso);
    return [this] { MiraFile(carpeta / "listado", " Listado "); };
  }

  CarpetaTemporal carpeta;
};

TEST_F(Visor, PagesTwentyLinesDownAndNineteenUp) {
  std::string impreso;
  for (int linea = 1; linea <= 45; ++linea) impreso += StrL(linea, 2) + "\r\n";
  Consola consola(Mira(impreso));
  // Twenty lines show, so the last possible top is 45 - 20 + 1 = 26: a page down from 21 stops
  // there, and a page up gives 26 - 19 = 7. The two beeps come from the single steps at either
  // end; a shortened page is silent.
  const std::pair<char, const char*> pasos[] = {{CPrev, " 1"}, {CPgDn, "21"}, {CPgDn, "26"},  {CNext, "26"},
                                                {CPgUp, " 7"}, {CPgUp, " 1"}, {C_PgDn, "26"}, {C_PgUp, " 1"}};
  for (const auto& [tecla, primera] : pasos) EXPECT_EQ(consola.Tecla(tecla).Texto({2, 3}, 2), primera);
  EXPECT_EQ(consola.Beeps(), 2);
}

TEST_F(Visor, BoldSurvivesScrollingSideways) {
  Consola consola(Mira("a" + EOn + "BCD" + EOff + Cadena(90, 'e') + "z"));
  EXPECT_EQ(consola.AtributoEn({2, 3}), kNormal);
  // The switch before B has scrolled off with it, yet C and D must stay bold. The switches
  // themselves take no column.
  EXPECT_EQ(consola.Tecla(CRight, 2).Texto({2, 3}, 3), "CDe");
  EXPECT_EQ(consola.AtributoEn({3, 3}), kBrillante);
  EXPECT_EQ(consola.AtributoEn({4, 3}), kNormal);
  EXPECT_THAT(consola.Tecla(CEnd).Linea(3), HasSubstr("ez"));
  EXPECT_EQ(consola.Tecla(CHome).Texto({2, 3}, 2), "aB");
}

TEST_F(Visor, F8SavesTheLinesOrSaysThatItCannot) {
  const auto programa = Mira(PicaOn + EOn + "uno" + EOff + "\r\n\fdos");
  // Both ESC and CSave at the name prompt also end the viewer.
  EXPECT_TRUE(Consola(programa).Teclas({CF8, CEsc}).Terminado());
  EXPECT_FALSE(std::filesystem::exists(carpeta / "EXPORT.TXT"));
  EXPECT_TRUE(Consola(programa).Teclas({CF8, CSave}).Terminado());
  // The saved lines keep the NULs of the bold switches.
  EXPECT_EQ(carpeta.Lee("EXPORT.TXT"), "\0uno\0\r\n\r\ndos\r\n"s);
  Consola consola(programa);
  // CClear removes the proposed name first; the new one lies in a folder that does not exist.
  consola.Teclas({CF8, CClear}).Escribe("NO\\X").Tecla(CSave);
  EXPECT_THAT(consola.Pantalla(), HasSubstr("No puedo crear NO\\X."));
}

}  // namespace
}  // namespace tizaro
