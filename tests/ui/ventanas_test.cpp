/*
 * Checks text windows by reading characters and attributes from a simulated screen. A window draws
 * its frame when created and restores what it covered when its scope ends, so nested blocks set
 * the order of closing. Each ReadChar is a stop at which the test can look before a key lets the
 * program go on.
 */
#include "ui/ventanas.h"

#include <gmock/gmock.h>

#include "support/consola.h"
#include "ui/teclas.h"

namespace tizaro {
namespace {

TEST(Ventanas, OnlyTheTopOneHasADoubleFrameAndClosingPutsEverythingBack) {
  Consola consola([] {
    FillWin(U'░'_cp, kBrillante);
    const Ventana abajo({2, 2, 13, 6}, "Año"_cp);
    // The tilde switches highlighting on and is not printed. It stays on, so the c written after
    // the other windows have closed is bright and continues right behind "ab".
    writeh("a~b");
    ReadChar();
    {
      // Seven columns leave five inside the frame, so the title is cut to "demas". A window with a
      // single frame leaves the one below with its double frame.
      const Ventana aviso({40, 2, 46, 5}, "demasiado", kInverso, kInverso | kMarcoSimple);
      ReadChar();
      const Ventana arriba({8, 4, 30, 12});
      ReadChar();
    }
    ReadChar();
    Write("c");
    ReadChar();
  });
  const Imagen alPrincipio = consola.Celdas();
  EXPECT_EQ(consola.Texto({1, 2}, 14), "░╔═══Año════╗░");
  EXPECT_EQ(consola.Texto({1, 3}, 14), "░║ab        ║░");
  EXPECT_EQ(consola.Texto({1, 6}, 14), "░╚══════════╝░");

  consola.Tecla(' ');
  EXPECT_EQ(consola.Texto({40, 2}, 7), "┌demas┐");
  EXPECT_EQ(consola.AtributoEn({41, 3}), 0x70);
  EXPECT_EQ(consola.Texto({2, 2}, 2), "╔═");

  EXPECT_EQ(consola.Tecla(' ').Texto({8, 4}, 2), "╔═");
  // Leaving the block closes both inner windows, the last one first, so the cells each had saved
  // are put back in the right order.
  EXPECT_EQ(consola.Tecla(' ').Celdas(), alPrincipio);
  EXPECT_EQ(consola.Tecla(' ').Texto({3, 3}, 3), "abc");
  EXPECT_EQ(consola.AtributoEn({3, 3}), 0x07);
  EXPECT_EQ(consola.AtributoEn({5, 3}), 0x0F);
}

TEST(Ventanas, ADoubleFramedOneDimsTheOneBelow) {
  const Consola consola([] {
    const Ventana abajo({2, 2, 13, 6}, "Uno");
    const Ventana arriba({20, 10, 40, 15});
    ReadChar();
  });
  EXPECT_EQ(consola.Texto({2, 2}, 12), "┌───Uno────┐");
  EXPECT_EQ(consola.AtributoEn({6, 2}), 0x07);
}

TEST(Ventanas, TheShadowSparesTheStatusLineAndTheScreensEdge) {
  const Consola consola([] {
    FillWin('x', kInverso);
    const Ventana media = Ventana::Inmediata({10, 5, 20, 8});
    const Ventana esquina = Ventana::Inmediata({60, 20, 79, 24});
    ReadChar();
  });
  // The shadow is two columns wide and one row high, set off from the window: for the first,
  // columns 21 and 22 from row 6 and row 9 from column 12. The corner window has room for column
  // 80 alone.
  for (const Punto sombra : {Punto{21, 6}, {22, 9}, {12, 9}, {80, 24}}) EXPECT_EQ(consola.AtributoEn(sombra), 0x07);
  // Row 25 is spared, and a shadow past column 80 must not run on into column 1 of the next row.
  for (const Punto luz : {Punto{21, 5}, {23, 6}, {11, 9}, {70, 25}, {1, 22}}) EXPECT_EQ(consola.AtributoEn(luz), 0x70);
  EXPECT_EQ(consola.Texto({21, 6}, 2), "xx");
}

TEST(Ventanas, WriteWrapsAndScrollsWhileWriteStrIsCut) {
  const Consola consola([] {
    const Ventana ventana = Ventana::Inmediata({1, 1, 7, 5});
    WriteLn("uno");
    // Five columns by three rows: the twelve characters take three lines after "uno", which
    // scrolls away.
    Write("1234567890ab");
    // Cut to the one column left, with the tilde written as an ordinary character.
    WriteStr({5, 3}, "~XY");
    for (const Punto fuera : {Punto{6, 1}, {0, 1}, {1, 4}}) WriteStr(fuera, "???");
    // Outside the window, so it is ignored: the cursor stays after "ab", which WriteStr did not
    // move either.
    GotoXY({9, 9});
    ReadChar();
  });
  EXPECT_THAT(consola.Pantalla(), testing::StartsWith("╔═════╗\n║12345║\n║67890║\n║ab  ~║\n╚═════╝\n"));
  EXPECT_EQ(consola.Cursor(), (Punto{4, 4}));
}

}  // namespace
}  // namespace tizaro
