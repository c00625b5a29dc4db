/*
 * Feeds keys to the text editor through a simulated console and compares the lines, the cursor and
 * the screen with what is expected. The first test lists small texts with the keys typed into
 * them, to fix the rules for wrapping, deleting and moving. The second keeps one editor alive to
 * follow scrolling from key to key. The third goes through the observations window, where the key
 * that ends the edit decides whether the changes are kept.
 */
#include "ui/editor.h"

#include <gmock/gmock.h>

#include "support/consola.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using Lineas = std::vector<std::string>;

// Ten columns and three rows.
constexpr Rect kArea = {1, 1, 10, 3};

// Puts the End key before the text, since an edit starts at the first character.
std::string AlFinal(const std::string& texto) { return CEnd + texto; }

TEST(Editor, KeysChangeTheTextAndMoveTheCursor) {
  // Columns and rows count from 1. "uno dos tr" fills the ten columns exactly, so the next key
  // shows the rule: a blank vanishes, while a comma carries "tr" down with it. In the Ctrl-Y case
  // the first line goes, the cursor is cut to the end of "g", and the second Ctrl-Y does nothing
  // to the only line left.
  const struct {
    const char* regla;
    Lineas antes;
    std::string teclas;
    Lineas despues;
    Punto cursor;
  } kCasos[] = {
      {"the last word wraps", {}, "uno dos tres", {"uno dos ", "tres"}, {5, 2}},
      {"a long word wraps at the edge", {}, "abcdefghijk", {"abcdefghij", "k"}, {2, 2}},
      {"a blank after a full line is dropped", {"uno dos tr"}, AlFinal(" x"), {"uno dos tr", "x"}, {2, 2}},
      {"a comma takes its word along", {"uno dos tr"}, AlFinal(","), {"uno dos ", "tr,"}, {4, 2}},
      {"a period after a long word is kept", {"abcdefghij"}, AlFinal("."), {"abcdefghij", "."}, {2, 2}},
      {"a full line takes nothing inside", {"abcdefghijXYZ"}, "x", {"abcdefghij"}, {1, 1}},
      {"Enter leaves the cursor after the rest", {"abcd"}, {CRight, CEnter}, {"a", "bcd"}, {4, 2}},
      {"sideways across lines", {"ab", "c"}, {CEnd, CRight, '1', CHome, CLeft, '2'}, {"ab2", "1c"}, {4, 1}},
      {"deleting stays in the line", {"a", "bcd"}, {CEnd, CDel, CRight, CBack, CDel, CEnd, CBack}, {"a", "c"}, {2, 2}},
      {"Del removes an empty line but the last", {"", ""}, {CDel, CDel}, {""}, {1, 1}},
      {"Ctrl-Y cuts the column, and spares the last", {"abcdef", "g"}, {CEnd, CClear, CClear, 'h'}, {"gh"}, {3, 1}},
      {"up and down cut the column", {"abc", "d"}, {CEnd, CNext, CNext, CPrev, CPrev}, {"abc", "d"}, {2, 1}}};
  for (const auto& caso : kCasos) {
    SCOPED_TRACE(caso.regla);
    TEditor editor(kArea, caso.antes);
    Consola consola([&] { editor.Edita(); });
    consola.Escribe(caso.teclas);
    EXPECT_EQ(editor.Lineas(), caso.despues);
    EXPECT_EQ(consola.Cursor(), caso.cursor);
  }
}

TEST(Editor, ScrollsByLinesAndPages) {
  TEditor editor(kArea, Separa("0 1 2 3 4 5 6 7 8 9", ' '));
  Consola consola([&] { editor.Edita(); });
  // Each step starts from the previous one. A page moves two lines so that one stays in view: 0,
  // 2, 4. The next would stop at 6 with a single line still below, so it goes on to 7; going up, 3
  // likewise goes to 0. With nothing left to scroll, the page key takes the cursor to the last or
  // first row.
  const struct {
    char tecla;
    const char* primera;
    int fila;
  } kPasos[] = {{CPgDn, "2", 1}, {CPgDn, "4", 1}, {CPgDn, "7", 1}, {CPgDn, "7", 3}, {CPgUp, "5", 3}, {CPgUp, "3", 3},
                {CPgUp, "0", 3}, {CNext, "1", 3}, {CPgUp, "0", 3}, {CPgUp, "0", 1}, {CPgDn, "2", 1}, {CPrev, "1", 1}};
  for (const auto& paso : kPasos) {
    SCOPED_TRACE(&paso - kPasos);
    EXPECT_EQ(consola.Tecla(paso.tecla).Linea(1), paso.primera);
    EXPECT_EQ(consola.Cursor().y, paso.fila);
  }
}

TEST(Editor, TheObservationsWindowKeepsChangesUnlessLeftWithEsc) {
  Lineas lineas = {"Debe"};
  std::string finales;
  Consola consola([&] {
    // The same lines are edited three times: Esc drops the a, while F2's save and F8 keep the b
    // and the c, each typed at the start.
    for (int vez = 0; vez < 3; ++vez) finales += EditaObservaciones(lineas, " ~F2~: Graba");
  });
  EXPECT_EQ(consola.Busca("Debe"), (Punto{5, 9}));
  EXPECT_EQ(consola.Busca("F2: Graba"), (Punto{6, 22}));
  consola.Teclas({'a', CEsc, 'b', CSave, 'c', CF8});
  EXPECT_EQ(lineas, Lineas{"cbDebe"});
  EXPECT_EQ(finales, std::string({CEsc, CSave, CF8}));
}

}  // namespace
}  // namespace tizaro
