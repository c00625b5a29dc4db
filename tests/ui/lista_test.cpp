/*
 * Drives a scrolling list with keys and checks its window, cursor, beeps, marks and edits. The
 * fixture's list works directly on the fixture's vector, so a test fills the items, lets Edita run
 * in a console and then looks at both screen and vector. Callbacks supply the text of a line, the
 * choice, the editing and what is redrawn beside the list. The last test covers EligeDeLista,
 * which opens its own window and returns an index.
 */
#include "ui/lista.h"

#include <gmock/gmock.h>

#include "support/consola.h"
#include "ui/teclas.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

struct Item {
  int numero = 0;
  bool marcado = false;
  // Compares the mark as well as the number, so tests that compare whole vectors also notice a
  // stray mark.
  bool operator==(const Item&) const = default;
};

class ListaTest : public testing::Test {
 protected:
  // Items 1, 2, ... in eleven lines from row 2.
  Consola Abre(int cantidad) {
    items_.clear();
    for (int numero = 1; numero <= cantidad; ++numero) items_.push_back({numero});
    return Consola([this] { aceptada_ = lista_.Edita(); });
  }

  // Must stay above lista_, which refers to it from construction on and sees the items that are
  // filled in later.
  std::vector<Item> items_;
  Lista<Item> lista_{
      {.Y = 2, .MaxX = 30, .MaxY = 10}, items_, [](const Item& item) { return " " + StrL(item.numero); }};
  std::optional<bool> aceptada_;
};

TEST_F(ListaTest, MovesAndBeepsAtTheEnds) {
  // With 25 items and eleven lines, the last possible top is 15. Pages move ten items and keep the
  // cursor's row: from 2, two pages give top 11 on item 12, then top 15 on item 16. A further page
  // goes to the last item, and only the next one beeps. Home and End stay silent even when there
  // is nowhere to go.
  const struct {
    int cantidad;
    std::string teclas;
    int primero, actual, beeps;
  } kCasos[] = {{25, {CPgDn}, 11, 11, 0},
                {25, {CNext, CPgDn, CPgDn}, 15, 16, 0},
                {25, {CPgDn, CPgDn, CPgDn, CPgDn, CNext}, 15, 25, 2},
                {25, {CEnd, CPgUp}, 5, 15, 0},
                {25, {CEnd, CPgUp, CPgUp}, 1, 11, 0},
                {25, {CEnd, CPgUp, CPgUp, CPgUp, CPgUp, CPrev}, 1, 1, 2},
                {25, std::string(11, CNext), 2, 12, 0},
                {25, {CPgDn, CPrev}, 10, 10, 0},
                {25, {CEnd, CHome, CHome}, 1, 1, 0},
                {3, {CPgDn, CPgDn}, 1, 3, 1},
                {3, {CEnd, CEnd}, 1, 3, 0}};
  for (const auto& caso : kCasos) {
    SCOPED_TRACE(&caso - kCasos);
    Consola consola = Abre(caso.cantidad);
    consola.Escribe(caso.teclas);
    // Each text starts with a blank in column 2, so the number of the top line begins in column 3.
    EXPECT_EQ(consola.Texto({3, 2}, 2), UsingS(StrL(caso.primero), 2));
    EXPECT_EQ(lista_.Actual().numero, caso.actual);
    EXPECT_EQ(consola.Cursor(), (Punto{2, 2 + caso.actual - caso.primero}));
    EXPECT_EQ(consola.AtributoEn(consola.Cursor()), 0x70);
    EXPECT_EQ(consola.Beeps(), caso.beeps);
  }
}

TEST_F(ListaTest, ShowsTheCounterAndArrowsTowardsWhatIsHidden) {
  // One item more than the eleven lines, so exactly one is hidden, below at first and above after
  // End.
  Consola consola = Abre(12);
  consola.Tecla(CNext, 2);
  EXPECT_EQ(consola.Busca("  3/12 "), (Punto{21, 13}));
  EXPECT_EQ(consola.Busca("↓"), (Punto{32, 12}));
  // Busca returns a default Punto when the text is not on the screen.
  EXPECT_EQ(consola.Busca("↑"), Punto());
  consola.Tecla(CEnd);
  EXPECT_EQ(consola.Busca("↑"), (Punto{32, 2}));
  EXPECT_EQ(consola.Busca("↓"), Punto());
}

TEST_F(ListaTest, AnEmptyListSurvivesEveryKey) {
  lista_.ConMarcas(&Item::marcado);
  // Would accept the list if ENTER chose anything; the false at the end, left by ESC, shows that
  // it never ran.
  lista_.AlElegir([&](Item&) { lista_.Acepta(); });
  Consola consola = Abre(0);
  consola.Teclas({CNext, CPrev, CPgDn, CPgUp, CEnd, CHome, ' ', '+', CEnter});
  EXPECT_THAT(consola.Linea(13), testing::StartsWith("─────"));
  EXPECT_EQ(consola.Cursor(), (Punto{2, 2}));
  consola.Tecla(CEsc);
  EXPECT_EQ(aceptada_, false);
}

TEST_F(ListaTest, MarksOneOrAllAndKeepsItsTotalUpToDate) {
  lista_.ConMarcas(&Item::marcado);
  lista_.AceptaCon(CSave);
  // Runs again after marks change, so the count on row 20 follows the keys: "+" marks three, and
  // the blank unmarks the first, leaving 2.
  lista_.AlMostrar([&] { WriteStr({1, 20}, StrL(std::ranges::count(items_, true, &Item::marcado))); });
  Consola consola = Abre(3);
  EXPECT_EQ(consola.Escribe("+ ").Linea(20), "2");
  // The blank does not move the cursor: it is still on item 1 here, so one step down marks item 2.
  EXPECT_EQ(consola.Teclas({'-', CNext, ' '}).Linea(3), " √2");
  consola.Tecla(CSave);
  EXPECT_EQ(aceptada_, true);
  EXPECT_THAT(items_, ElementsAre(Item{1}, Item{2, true}, Item{3}));
}

TEST_F(ListaTest, AnEditedItemMovesToItsPlaceWithTheCursorAndADiscardedOneChangesNothing) {
  lista_.ConEdicion({.edita =
                         [](Item& item) {
                           // Changes the item before the key is known, so discarding works only if
                           // the list edits a copy.
                           item.numero += 20;
                           return ReadChar() == CSave;
                         },
                     .antes = [](const Item& uno, const Item& otro) { return uno.numero < otro.numero; },
                     .nuevo = [] { return Item{-20}; }});
  Consola consola = Abre(25);
  const std::vector<Item> antes = items_;
  consola.Teclas({CEnter, CEsc, CIns, CEsc});
  EXPECT_EQ(items_, antes);

  consola.Teclas({CEnter, CSave});
  // Item 1 becomes 21 and goes behind the existing 21. Numbers 2 to 21 fill places 0 to 19, so it
  // lands on 20.
  EXPECT_EQ(lista_.Indice(), 20);
  EXPECT_EQ(consola.Texto(consola.Cursor(), 3), " 21");
  // The new item starts at -20 and the edit makes it 0, which sorts first.
  consola.Teclas({CIns, CSave});
  EXPECT_EQ(consola.Texto(consola.Cursor(), 3), " 0 ");
  EXPECT_EQ(items_.size(), 26);
}

TEST(EligeDeLista, ItsWindowIsMovedOntoTheScreenAndShowsTheLastLineTheArrowsAndTheCounter) {
  std::vector<std::optional<int>> elegidos;
  Consola consola([&] {
    // Two rounds: one answered with End and ENTER, giving index 2, the other with ESC, giving no
    // value.
    for (int vez = 0; vez < 2; ++vez)
      elegidos.push_back(EligeDeLista({{70, 20}, 20, 1, " Operaciones ", "Nombre"}, {"Compra", "Pago", "Cobro"}));
  });
  // Asked for at column 70 and row 20, the window would not fit, so it is pushed left and up.
  EXPECT_EQ(consola.Busca("╔"), (Punto{57, 17}));
  EXPECT_EQ(consola.Busca("║ Pago                ↓║"), (Punto{57, 22}));
  EXPECT_EQ(consola.Busca("1/3").y, 23);
  consola.Teclas({CEnd, CEnter, CEsc});
  EXPECT_THAT(elegidos, ElementsAre(2, std::nullopt));
}

}  // namespace
}  // namespace tizaro
