/*
 * Checks the menu bar from its drawing and keys to the profiles that disable commands and the file
 * that stores it. A tree of items holds commands, boxes and separators; TMenuBar turns keys into
 * command numbers, while free functions apply, toggle and read back the disabled ones on the same
 * tree. Profiles are strings of five-digit command numbers. The fixture repeats the choice until
 * its console ends and keeps what was chosen for the test to compare.
 */
#include "ui/menu.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/carpeta_temporal.h"
#include "support/consola.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The last digit of the command becomes its order, the digit that picks it: 13 answers to 3, and
// 121 to 1.
TMenuItem Comando(const char* nombre, int comando) {
  return {.Name = nombre, .Command = comando, .Order = comando % 10};
}
TMenuItem Caja(const char* nombre, int orden, std::vector<TMenuItem> items) {
  return {.Name = nombre, .Order = orden, .SubMenu = {std::move(items)}};
}

// Two boxes on the bar, the first with a separator, a nested box and a command with a parameter.
// "Otro" has no marked letter, which one of the key cases depends on.
ArbolDeMenu Arbol() {
  TMenuItem alta = Comando("~A~lta", 11);
  alta.Param = "F2";
  return {.Barra = {1, 1, 40, 3},
          .Menu = {{Caja("~U~no", 1, {alta, {}, Caja("~L~istas", 2, {Comando("~T~odo", 121)}), Comando("~B~aja", 13)}),
                    Caja("~D~os", 2, {Comando("Otro", 21)})}}};
}

class MenuTest : public testing::Test {
 protected:
  // Choosing a command in a profile turns it over.
  Consola Abre(const std::string& vedados = "", TMenuBar::Modo modo = TMenuBar::Modo::Comandos) {
    elegidos_.clear();
    // Arguments are captured by copy because the program may still be running after Abre has
    // returned.
    return Consola([=, this] {
      TMenuBar barra(Arbol(), modo);
      SetCommandDisables(barra.Menu(), {vedados});
      // Never returns by itself: the console stops it when no keys are left, so the members must
      // be up to date after every choice.
      while (true) {
        elegidos_.push_back(barra.GetCommandMenu());
        if (modo == TMenuBar::Modo::Perfil) CommandMenuTogle(barra.Menu(), elegidos_.back());
        perfil_ = GetCommandDisables(barra.Menu());
      }
    });
  }

  std::vector<int> elegidos_;
  PerfilDeMenu perfil_;
};

TEST_F(MenuTest, DrawsTheBarAndItsBox) {
  // Disables Baja, which is drawn with a dash in place of its digit.
  Consola consola = Abre("00013");
  consola.Tecla(CNext);
  EXPECT_THAT(consola.Pantalla(), testing::StartsWith("\n\n"
                                                      "     ┌────────────────────────────────────┐\n"
                                                      "     │ 1 Uno  2 Dos                       │\n"
                                                      "     ┌───────────────┐ ───────────────────┘\n"
                                                      "     │ 1 Alta     F2 │\n"
                                                      "     ├───────────────┤\n"
                                                      "     │ 2 Listas    ► │\n"
                                                      "     │ - Baja        │\n"
                                                      "     └───────────────┘\n"));
  const std::pair<Punto, int> kAtributos[] = {{{7, 4}, 0x70},  {{15, 4}, 0x0F}, {{21, 6}, 0x70}, {{22, 6}, 0x07},
                                              {{10, 8}, 0x0F}, {{11, 8}, 0x07}, {{10, 9}, 0x07}};
  for (const auto& [lugar, atributo] : kAtributos) EXPECT_EQ(consola.AtributoEn(lugar), atributo);
  EXPECT_FALSE(consola.CursorVisible());
  EXPECT_EQ(consola.Tecla('2').Busca("│ 1 Todo"), (Punto{10, 10}));
}

TEST_F(MenuTest, KeysLeadToCommands) {
  const struct {
    const char* regla;
    std::string teclas;
    std::vector<int> elegidos;
  } kCasos[] = {{"digits; the box stays open on the item", "121\r", {121, 121}},
                {"hot letters in either case", "uLt", {121}},
                {"arrows skip separators and go round", {CNext, CNext, CNext, CEnter, CNext, CEnter}, {13, 11}},
                {"Home and End", {CEnter, CEnd, CEnter, CHome, CEnter}, {13, 11}},
                {"sideways from a deep box opens the neighbour", {'1', '2', CRight, CEnter}, {21}},
                {"a box remembers its item", {'1', '3', CLeft, CLeft, CEnter}, {13, 13}},
                {"ESC climbs one level at a time", {'1', '2', CEsc, '3', CEsc, CEsc}, {13, kSaleDelMenu}},
                {"after ESC the bar opens nothing by itself", {'1', CEsc, CRight, CEsc}, {kSaleDelMenu}},
                {"the blank goes back to the first box", "12  3", {13}},
                {"a meaningless key is no hot letter", {'2', CSkip, 'o'}, {}}};
  for (const auto& caso : kCasos) {
    // The console lives for this statement only; the choices remain in elegidos_.
    Abre().Escribe(caso.teclas);
    EXPECT_EQ(elegidos_, caso.elegidos) << caso.regla;
  }
}

TEST_F(MenuTest, ADisabledCommandCanBeChosenOnlyInAProfile) {
  // Digit, letter and ENTER are all tried on the disabled command, and none chooses it.
  Abre("00011").Escribe("11a\r");
  EXPECT_TRUE(elegidos_.empty());
  // Read in fives, this names 11, 0, an unreadable group, 999 and a short last group, 21. The keys
  // enable 11 and disable 13 and 121. Numbers that the menu does not hold vanish, and the rest
  // come back in menu order, 121 before 13.
  Abre("0001100000xxxxx0099921", TMenuBar::Modo::Perfil).Escribe("1\r321");
  EXPECT_EQ(perfil_, PerfilDeMenu{"001210001300021"});
}

TEST(Menu, AProfileHoldsFortyCommandsToAPart) {
  TMenu menu;
  for (int comando = 1; comando <= 42; ++comando) menu.Items.push_back({"x", comando, 1, true});
  const PerfilDeMenu perfil = GetCommandDisables(menu);
  // Forty commands of five digits fill the first part; the last two go to the second.
  EXPECT_EQ(perfil[0].size(), 200);
  EXPECT_EQ(perfil[1], "0004100042");
  // Setting a profile also enables what it does not name: all 42 were disabled before, and just
  // two remain. Read back, they move up to the first part.
  SetCommandDisables(menu, {"", perfil[1]});
  EXPECT_EQ(GetCommandDisables(menu), PerfilDeMenu{"0004100042"});
}

// A right is given by the menu: a command that it disables, or does not hold at all, is not the user's to run.
TEST(Menu, ACommandIsTheUsersOnlyWhenTheMenuHoldsItEnabled) {
  TMenu menu = {{Comando("uno", 1), Comando("dos", 2)}};
  CommandMenuTogle(menu, 2);
  EXPECT_TRUE(CommandEnabled(menu, 1));
  EXPECT_FALSE(CommandEnabled(menu, 2));
  EXPECT_FALSE(CommandEnabled(menu, 3));
}

TEST(Menu, ABoxIsKeptOnTheScreen) {
  const TMenu menu = {{Caja("x", 1, {Comando("doce letras.", 1)})}};  // 20 columns, 22 when there is room
  // Columns 59 to 80 make the 22, and 61 to 80 the 20 of the last case. There, two rows below 21
  // the box would end on row 25, so it moves up one.
  const std::pair<Punto, Rect> kCasos[] = {
      {{55, 5}, {59, 7, 80, 9}}, {{56, 5}, {59, 7, 80, 9}}, {{57, 5}, {59, 7, 80, 9}}, {{58, 21}, {61, 22, 80, 24}}};
  for (const auto& [vista, caja] : kCasos) EXPECT_EQ(LugarDeCaja(menu, 0, {vista.x, vista.y}, false), caja);
}

TEST(Menu, TheFileHasItsLayoutAndADamagedOneStopsTheProgram) {
  // The s suffix keeps the NULs inside the text; without it the string would end at the first one.
  const std::string bytes =
      "\x28\0\x05\x03\x4C\x05\x01\x01"
      "\xFF\x01U\0\0\0\0\x01\0\0\0\0\0"
      "\xFF\x01X\xA8\x05\0\0\x08\x01\0\0\0\0\x02Ok"
      "\xFF\0\0\0\0\0\0\0\0\0\0\0"
      "\0\0"s;
  const ArbolDeMenu arbol = {{5, 3, 76, 5}, true, {{Caja("U", 1, {{"X", 1448, 8, true, "Ok"}, {}})}}};
  EXPECT_EQ(BytesDeMenu(arbol), bytes);

  const CarpetaTemporal carpeta;
  // With no file in the folder yet, loading is a fatal error and not an empty menu.
  EXPECT_THROW(LoadMenu(), ErrorFatal);
  carpeta.Escribe("MENU.DAT", bytes);
  EXPECT_EQ(BytesDeMenu(LoadMenu()), bytes);
  // A single byte missing at the end is enough to refuse the whole file.
  carpeta.Escribe("MENU.DAT", bytes.substr(0, bytes.size() - 1));
  EXPECT_THAT(LoadMenu, testing::ThrowsMessage<ErrorFatal>(HasSubstr("Error leyendo MENU.DAT.  Status: ")));
}

}  // namespace
}  // namespace tizaro
