/*
 * Shows a menu as a bar with nested boxes and turns keys into commands. vistas_ is a stack with
 * the bar at the bottom; its top view takes the keys, and popping a view closes its window.
 * GetCommandMenu draws the top view and passes keys to Atiende until the answer is not 0. The
 * current item of each menu is its Default, kept in arbol_, so a box opened again starts where it
 * was left. AutoSelect makes boxes open by themselves while the user moves along the bar.
 */
#include "ui/menu.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/teclas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kAnchoMinimo = 10;
constexpr int kUltimaFila = kFilas - 1;

// The 4 covers what DibujaBarra writes around a name: blank, number, blank, and a blank after it.
// LugarDeCaja adds up the same widths, so both must agree.
int AnchoEnBarra(const TMenuItem& item) { return item.EsSeparador() ? 0 : CStrLen(item.Name) + 4; }

// The 8 is two margins, two frame edges, three columns before the name and one blank after it. A
// name of 4 with a Param of 2 takes 4 + 8 + 4 = 16.
int AnchoEnCaja(const TMenuItem& item) {
  const int aLaDerecha = item.AbreCaja() ? 3 : item.Param.empty() ? 0 : CStrLen(item.Param) + 2;
  return CStrLen(item.Name) + 8 + aLaDerecha;
}

// Left edge, middle and right edge, inside a blank margin.
void LineaDeMarco(int fila, int ancho, const char* trazos) {
  WriteStr({1, fila}, std::string{' ', trazos[0]} + Cadena(ancho - 4, trazos[1]) + trazos[2] + ' ');
}

void EscribeComoItem(Punto lugar, std::string_view texto, const TMenuItem& item, bool actual) {
  WriteCStr(lugar, texto, actual ? kInverso : kNormal, actual ? kInverso : item.Disabled ? kNormal : kBrillante);
}

// WriteCStr gives what stands between the "~" its second attribute.
std::string Rotulo(const TMenuItem& item) { return " ~" + (item.Disabled ? "-" : StrL(item.Order)) + "~ " + item.Name; }

void DibujaBarra(const TMenu& menu, int ancho) {
  LineaDeMarco(1, ancho, "┌─┐"_cp);
  LineaDeMarco(2, ancho, "│ │"_cp);
  LineaDeMarco(3, ancho, "└─┘"_cp);
  int columna = 3;
  for (int i = 0; i < std::ssize(menu.Items); ++i) {
    const TMenuItem& item = menu.Items[i];
    // An item without room is left out, but its width still counts, so the columns stay in step
    // with LugarDeCaja.
    if (!item.EsSeparador() && columna + CStrLen(item.Name) + 1 < ancho)
      EscribeComoItem({columna, 2}, Rotulo(item) + ' ', item, i == menu.Default);
    columna += AnchoEnBarra(item);
  }
}

void DibujaCaja(const TMenu& menu, int ancho) {
  LineaDeMarco(1, ancho, "┌─┐"_cp);
  int fila = 2;
  for (int i = 0; i < std::ssize(menu.Items); ++i, ++fila) {
    const TMenuItem& item = menu.Items[i];
    LineaDeMarco(fila, ancho, item.EsSeparador() ? "├─┤"_cp : "│ │"_cp);
    if (item.EsSeparador()) continue;
    const std::string aLaDerecha = item.AbreCaja() ? "►"_cp : item.Param;
    // Blanks go first, so that the highlight of the current item spans the whole row.
    EscribeComoItem({3, fila}, Spc(ancho - 4), item, i == menu.Default);
    EscribeComoItem({3, fila}, Rotulo(item), item, i == menu.Default);
    EscribeComoItem({ancho - CStrLen(aLaDerecha) - 2, fila}, aLaDerecha, item, i == menu.Default);
  }
  LineaDeMarco(fila, ancho, "└─┘"_cp);
}

// Goes from an item to the next one with a name, in either direction and round the ends.
void Salta(TMenu& menu, int desde, int sentido) {
  // `desde` may lie just outside the items: -1 going forward finds the first, and 0 going back
  // finds the last, as (0 - 1 + 5) % 5 = 4 with five items. An empty menu skips the loop and so
  // the division by zero.
  const int cantidad = static_cast<int>(menu.Items.size());
  for (int pasos = 1; pasos <= cantidad; ++pasos) {
    menu.Default = (desde + sentido * pasos + cantidad) % cantidad;
    if (!menu.Items[menu.Default].EsSeparador()) return;
  }
}

// Makes current the item that a digit or a hot letter stands for.
bool FindItem(TMenu& menu, char tecla) {
  const auto hallado = std::ranges::find_if(menu.Items, [&](const TMenuItem& item) {
    // Disabled items cannot be picked by key, in either mode, though the arrows stop on them.
    if (item.EsSeparador() || item.Disabled || tecla == CSkip) return false;
    return tecla >= '1' && tecla <= '9' ? item.Order == tecla - '0' : item.Letra() == UpCase(tecla);
  });
  if (hallado == menu.Items.end()) return false;
  menu.Default = static_cast<int>(hallado - menu.Items.begin());
  return true;
}

}  // namespace

Rect LugarDeCaja(const TMenu& menu, int item, Rect vista, bool esBarra) {
  // From a box, the new one opens on the row below the item, four columns in. From the bar, it
  // opens on the bar's lower edge, under the item.
  Punto esquina = {vista.x1 + 4, vista.y1 + 2 + item};
  if (esBarra) {
    esquina = {vista.x1, vista.y1 + 2};
    for (int i = 0; i < item; ++i) esquina.x += AnchoEnBarra(menu.Items[i]);
  }
  const std::vector<TMenuItem>& items = menu.Items[item].SubMenu.Items;
  int ancho = kAnchoMinimo;
  for (const TMenuItem& suyo : items) ancho = std::max(ancho, AnchoEnCaja(suyo));
  if (esquina.x + ancho - 1 <= kColumnas) ancho += 2;
  const int alto = static_cast<int>(items.size()) + 2;

  // The far edges are limited first and the near ones measured back from them, so a box that does
  // not fit moves instead of shrinking. On 80 columns, a width of 20 at column 70 ends up at 61 to
  // 80.
  const int derecha = std::min(esquina.x + ancho - 1, kColumnas);
  const int abajo = std::min(esquina.y + alto - 1, kUltimaFila);
  return {derecha - ancho + 1, abajo - alto + 1, derecha, abajo};
}

// The views point into arbol_, so the tree must be in its final place before Abre runs.
TMenuBar::TMenuBar(ArbolDeMenu arbol, Modo modo, Punto esquina) : arbol_(std::move(arbol)), modo_(modo) {
  Abre(arbol_.Menu, {esquina.x, esquina.y, esquina.x + arbol_.Barra.Ancho() - 1, esquina.y + arbol_.Barra.Alto() - 1});
  Dibuja();
}

// Closes from the top down, the reverse of the order in which the windows were opened.
TMenuBar::~TMenuBar() { CierraHasta(0); }

int TMenuBar::GetCommandMenu() {
  const CursorApagado sinCursor;
  while (true) {
    Dibuja();
    if (const int comando = Atiende(ReadChar()); comando != 0) return comando;
  }
}

int TMenuBar::Atiende(char tecla) {
  if (tecla == CEsc) return Escape();
  if (tecla == CEnter) return Elige();
  if (tecla == ' ' || tecla == '-') {
    // Leaves at most the bar and its first box.
    CierraHasta(2);
    if (EnLaBarra()) arbol_.AutoSelect = false;
    return 0;
  }
  if (FindItem(*vistas_.back().menu, tecla)) {
    if (EnLaBarra()) arbol_.AutoSelect = true;
    return Elige();
  }
  Mueve(tecla);
  // Left and Right have closed the boxes by now, so the neighbour's box opens with the same key.
  if (EnLaBarra() && arbol_.AutoSelect) AbreCaja();
  return 0;
}

int TMenuBar::Escape() {
  if (EnLaBarra()) return Permitido() ? kSaleDelMenu : 0;
  vistas_.pop_back();
  // Otherwise the next key on the bar could open a box again.
  if (EnLaBarra()) arbol_.AutoSelect = false;
  return 0;
}

int TMenuBar::Elige() {
  const TMenuItem* item = Actual();
  if (!item) return 0;
  if (item->AbreCaja()) {
    AbreCaja();
    return 0;
  }
  // FindItem may have just changed the current item, and the box stays in sight under the command.
  Dibuja();
  return Permitido() ? static_cast<int16_t>(item->Command) : 0;
}

void TMenuBar::Mueve(char tecla) {
  const bool lateral = tecla == CLeft || tecla == CRight;
  if (lateral) CierraHasta(1);
  // Taken after the boxes close, because the side keys move along the bar and not within the box
  // they were pressed in.
  TMenu& menu = *vistas_.back().menu;
  if (tecla == CHome) {
    Salta(menu, -1, 1);
  } else if (tecla == CEnd) {
    Salta(menu, 0, -1);
  } else if (lateral) {
    Salta(menu, menu.Default, tecla == CRight ? 1 : -1);
  } else if (EnLaBarra()) {
    if (tecla == CNext) arbol_.AutoSelect = true;
  } else if (tecla == CNext || tecla == CPrev) {
    Salta(menu, menu.Default, tecla == CNext ? 1 : -1);
  }
}

void TMenuBar::Abre(TMenu& menu, Rect lugar) {
  vistas_.push_back({&menu, lugar, Ventana::Inmediata(lugar, "", kNormal, kSinMarco)});
}

void TMenuBar::AbreCaja() {
  TMenuItem* item = Actual();
  if (!item || !item->AbreCaja()) return;
  // Once the new box is on top, Dibuja no longer reaches this view, so its current item has to be
  // shown now.
  Dibuja();
  const Vista& vista = vistas_.back();
  // The place is worked out before Abre adds a view, which may move the vector and leave `vista`
  // dangling.
  Abre(item->SubMenu, LugarDeCaja(*vista.menu, vista.menu->Default, vista.lugar, EnLaBarra()));
}

void TMenuBar::CierraHasta(size_t vistas) {
  while (vistas_.size() > vistas) vistas_.pop_back();
}

void TMenuBar::Dibuja() const {
  const Vista& vista = vistas_.back();
  (EnLaBarra() ? DibujaBarra : DibujaCaja)(*vista.menu, vista.lugar.Ancho());
}

// Null in an empty menu or on a separator, so callers must check.
TMenuItem* TMenuBar::Actual() const {
  TMenu& menu = *vistas_.back().menu;
  return menu.Items.empty() || menu.Items[menu.Default].EsSeparador() ? nullptr : &menu.Items[menu.Default];
}

bool TMenuBar::Permitido() const { return modo_ == Modo::Perfil || !Actual() || !Actual()->Disabled; }

}  // namespace tizaro
