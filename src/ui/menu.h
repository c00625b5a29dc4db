// The menu on the screen: a bar and the boxes opened from it.
#pragma once

#include <vector>

#include "ui/arbol_de_menu.h"
#include "ui/ventanas.h"

namespace tizaro {

// What GetCommandMenu answers to ESC on the bar.
inline constexpr int kSaleDelMenu = -1;

// On the window stack while it lives. Boxes stay open under the command chosen from them.
class TMenuBar {
 public:
  enum class Modo {
    Comandos,
    Perfil,  // disabled commands can be chosen too, in order to enable them
  };

  explicit TMenuBar(ArbolDeMenu arbol, Modo modo = Modo::Comandos, Punto esquina = {5, 3});
  TMenuBar(const TMenuBar&) = delete;
  ~TMenuBar();

  // Takes keys until a command is chosen, going on from where the last one was.
  int GetCommandMenu();

  // For disabling commands.
  TMenu& Menu() { return arbol_.Menu; }

 private:
  struct Vista {
    TMenu* menu;
    Rect lugar;
    Ventana ventana;
  };

  // Each answers the command chosen, or 0 to go on.
  int Atiende(char tecla);
  int Escape();
  int Elige();

  void Mueve(char tecla);
  void Abre(TMenu& menu, Rect lugar);
  void AbreCaja();
  void CierraHasta(size_t vistas);
  void Dibuja() const;

  bool EnLaBarra() const { return vistas_.size() == 1; }
  TMenuItem* Actual() const;
  bool Permitido() const;

  ArbolDeMenu arbol_;
  Modo modo_;
  std::vector<Vista> vistas_;  // the bar first
};

// Where the box of a menu's item opens, when that menu is shown at `vista`.
Rect LugarDeCaja(const TMenu& menu, int item, Rect vista, bool esBarra);

}  // namespace tizaro
