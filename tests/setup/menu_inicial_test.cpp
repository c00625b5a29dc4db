/*
 * Walks the initial menu as a tree, checking letters and box positions and collecting the commands
 * at its leaves, then types each collected code into a live menu bar and expects that command
 * back.
 */
#include "setup/menu_inicial.h"

#include <gmock/gmock.h>

#include <set>

#include "support/consola.h"
#include "ui/menu.h"

namespace tizaro {
namespace {

// Checks a menu shown at `lugar` and all below it, and gathers their commands.
void Revisa(const TMenu& menu, Rect lugar, bool esBarra, std::vector<int>& comandos) {
  // A new set for each box, since a letter has to be unique only among the items shown together.
  std::set<char> letras;
  for (int i = 0; i < std::ssize(menu.Items); ++i) {
    const TMenuItem& item = menu.Items[i];
    SCOPED_TRACE(AUtf8(item.Name));
    EXPECT_TRUE(item.Letra() >= 'A' && item.Letra() <= 'Z');
    EXPECT_TRUE(letras.insert(item.Letra()).second);
    if (!item.AbreCaja()) {
      comandos.push_back(item.Command);
      continue;
    }
    const Rect caja = LugarDeCaja(menu, i, lugar, esBarra);
    EXPECT_TRUE(caja.x1 >= lugar.x1 && caja.x2 <= kColumnas && caja.y1 > lugar.y1 && caja.y2 < kFilas);
    Revisa(item.SubMenu, caja, false, comandos);
  }
}

TEST(MenuInicial, HotLettersAreUniqueBoxesFitAndEveryCommandIsReachedByTypingItsCode) {
  const ArbolDeMenu arbol = MenuInicial();
  std::vector<int> comandos;
  Revisa(arbol.Menu, arbol.Barra, true, comandos);
  EXPECT_EQ(comandos.size(), 131);

  // The menu loop writes here through its reference capture; a code that chose nothing would leave
  // the previous number behind and fail the comparison.
  int elegido = 0;
  Consola consola([&] {
    while (true) elegido = TMenuBar(arbol).GetCommandMenu();
  });
  EXPECT_THAT(consola.Linea(4), testing::HasSubstr("│ 1 Secretaría  2 Académico  3 Contabilidad "));
  for (const int comando : comandos) {
    consola.Escribe(std::to_string(comando));
    EXPECT_EQ(elegido, comando);
  }
}

}  // namespace
}  // namespace tizaro
