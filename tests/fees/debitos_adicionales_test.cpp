/*
 * Checks a table of 300 debit slots, each a family number and an amount, both on disk and through
 * the screen of command 1447. GrabaAdic and LeeAdic are held to the exact bytes of the file, and
 * SumaAdic to the totals by family. The screen tests type keys into a Puesto and then read the
 * file back with LeeAdic, so they rest on the same format. The families saved by the fixture
 * decide which numbers the screen takes.
 */
#include "fees/debits/debitos_adicionales.h"

#include <gmock/gmock.h>

#include "platform/archivos.h"
#include "support/puesto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// Family 1 (ALVAREZ, the father pays) and family 3 (DIAZ, the mother pays) pay by automatic debit; family 2 does not.
class DebitosAdicionales : public testing::Test {
 protected:
  DebitosAdicionales() {
    PagaConDebito(escuela.AltaFamilia(1, "ALVAREZ"), 'P');
    escuela.AltaFamilia(2, "CASTRO");
    PagaConDebito(escuela.AltaFamilia(3, "DIAZ"), 'M');
  }

  // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so the
  // fixture saves its families through this void helper.
  static void PagaConDebito(RFliaTipo familia, char responsable) {
    familia.Debito_Auto = 'X';
    familia.Responsable = responsable;
    ASSERT_TRUE(Flia.Guarda(familia));
  }

  static Ruta Archivo() { return RutaReal(EPath + "DEBADIC.DAT"); }
  // An absent file gives "missing" and an empty one gives "", so a test can tell the two apart.
  static std::string Bytes() { return LeeArchivo(Archivo()).value_or("missing"); }

  Escuela escuela;
};

TEST_F(DebitosAdicionales, EachSlotIsAFamilyWordAndASixByteReal) {
  TDebAdic adicionales{};
  adicionales[1] = {7, 12.5};
  adicionales[299] = {0, -1};
  GrabaAdic(adicionales);
  const std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 2400u);
  EXPECT_EQ(bytes.substr(0, 8), std::string(8, '\0'));
  // 12.5 is 1.5625 x 2^3: exponent 128 + 4, and the fraction .1001 in the top byte.
  EXPECT_EQ(bytes.substr(8, 8), std::string("\x07\x00\x84\x00\x00\x00\x00\x48", 8));
  // -1: exponent 129, the sign bit alone in the top byte.
  EXPECT_EQ(bytes.substr(2392, 8), std::string("\x00\x00\x81\x00\x00\x00\x00\x80", 8));
  EXPECT_EQ(LeeAdic(), adicionales);
}

TEST_F(DebitosAdicionales, AShortFileReadsAsEmptyAndALongOneKeepsWhatLiesBeyond) {
  EXPECT_EQ(LeeAdic(), TDebAdic{});
  EXPECT_EQ(Bytes(), "");  // the missing file was created empty

  // One whole slot, family 5 with an amount of 1 (exponent 129, no fraction), which still reads as
  // nothing because the file stops short of 2400 bytes.
  std::string corto = std::string("\x05\x00\x81\x00\x00\x00\x00\x00", 8);
  ReemplazaArchivo(Archivo(), corto);
  EXPECT_EQ(LeeAdic(), TDebAdic{});

  TDebAdic uno{};
  uno[0] = {5, 1};
  ReemplazaArchivo(Archivo(), corto + std::string(2392, '\0') + "resto");
  EXPECT_EQ(LeeAdic(), uno);
  uno[1] = {6, 1};
  GrabaAdic(uno);
  EXPECT_EQ(Bytes().substr(2400), "resto");
  EXPECT_EQ(LeeAdic(), uno);
}

TEST_F(DebitosAdicionales, FamiliesInSeveralSlotsPayThemAllAndFreeSlotsNothing) {
  TDebAdic adicionales{};
  adicionales[0] = {3, 100};
  adicionales[7] = {1, 50.25};
  adicionales[8] = {0, 999};
  adicionales[200] = {3, 20.5};
  EXPECT_EQ(SumaAdic(adicionales), (std::map<int, double>{{1, 50.25}, {3, 120.5}}));
}

TEST_F(DebitosAdicionales, OnlyFamiliesThatPayByDebitAreEnteredWithTheirPayerShown) {
  Puesto puesto(escuela);
  puesto.Menu(1447);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Pág:  1/20 "));
  puesto.Escribe("1\r");
  EXPECT_THAT(puesto.Linea(7), HasSubstr("ALVAREZ JUAN"));
  puesto.Escribe("250.50\r2\r");
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Linea(8), Not(HasSubstr("CASTRO")));
  puesto.Escribe("3\r");  // the refused number is typed over
  EXPECT_THAT(puesto.Linea(8), HasSubstr("DIAZ MARIA"));
  puesto.Escribe("10\r").Tecla(CPgDn);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Pág:  2/20 "));
  // The 5 is saved without Enter. Twenty pages of 15 slots make the 300, so the first row of page
  // 2 is slot 15.
  puesto.Escribe("3\r5").Tecla(CSave);

  TDebAdic esperado{};
  esperado[0] = {1, 250.5};
  esperado[1] = {3, 10};
  esperado[15] = {3, 5};
  EXPECT_EQ(LeeAdic(), esperado);
}

TEST_F(DebitosAdicionales, F10ClearsTheScreenAndOnlyF2ClearsTheFile) {
  TDebAdic guardado{};
  guardado[3] = {0, 75};  // a free slot keeps its amount
  guardado[4] = {1, 20};
  GrabaAdic(guardado);
  Puesto puesto(escuela);
  // Typing starts at slot 0, so slots 3 and 4 must come through the save unchanged.
  puesto.Menu(1447).Escribe("3\r1").Tecla(CSave);
  guardado[0] = {3, 1};
  EXPECT_EQ(LeeAdic(), guardado);

  puesto.Menu(1447);
  EXPECT_THAT(puesto.Linea(11), HasSubstr("ALVAREZ JUAN"));
  puesto.Tecla(CBorra);
  EXPECT_THAT(puesto.Linea(11), Not(HasSubstr("ALVAREZ")));
  puesto.Tecla(CEsc);
  EXPECT_EQ(LeeAdic(), guardado);
  puesto.Menu(1447).Tecla(CBorra).Tecla(CSave);
  EXPECT_EQ(LeeAdic(), TDebAdic{});
}

TEST_F(DebitosAdicionales, TheSecondWorkstationOnlyLooks) {
  Puesto puesto(escuela);
  Puesto otro(escuela);
  puesto.Menu(1447);
  EXPECT_EQ(otro.Menu(1447).Texto({10, 4}, 4), " ** ");
  // The first workstation still has the screen open, so these keys earn one beep and the file
  // stays empty.
  otro.Escribe("1\r5").Tecla(CSave);
  EXPECT_EQ(otro.Beeps(), 1);
  otro.Tecla(CEsc);
  EXPECT_EQ(LeeAdic(), TDebAdic{});
}

}  // namespace
}  // namespace tizaro
