// The menu tree, its file and the commands that a user may not run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/imagen.h"

namespace tizaro {

inline constexpr const char* kArchivoDeMenu = "MENU.DAT";

struct TMenuItem;

struct TMenu {
  std::vector<TMenuItem> Items;
  int Default = 0;  // the item the user was last on
};

struct TMenuItem {
  std::string Name;  // "~A~lumnos", with the hot letter marked; empty for a separator
  int Command = 0;   // 0 when it opens SubMenu
  int Order = 0;     // the digit that chooses it
  bool Disabled = false;
  std::string Param;  // shown at the right of a command
  TMenu SubMenu;

  bool EsSeparador() const { return Name.empty(); }
  bool AbreCaja() const { return !EsSeparador() && Command == 0; }
  // In upper case; 0 when it has none.
  char Letra() const;
};

struct ArbolDeMenu {
  Rect Barra;
  bool AutoSelect = false;  // moving along the bar opens each box
  TMenu Menu;
};

// From the start folder. A missing or damaged file is an ErrorFatal.
ArbolDeMenu LoadMenu();
std::string BytesDeMenu(const ArbolDeMenu& arbol);

// Null when no item has that command.
TMenuItem* FindCommandMenu(TMenu& menu, int comando);
void CommandMenuTogle(TMenu& menu, int comando);
// Whether the user whose rights the menu holds may run the command: the menu holds it, enabled. One that the menu
// lacks is nobody's.
bool CommandEnabled(TMenu& menu, int comando);

// A user's disabled commands as they are stored: five digits each, forty to a part.
using PerfilDeMenu = std::array<std::string, 4>;
PerfilDeMenu GetCommandDisables(const TMenu& menu);
// Enables every other command. Codes that mean nothing are skipped.
void SetCommandDisables(TMenu& menu, const PerfilDeMenu& perfil);

}  // namespace tizaro
