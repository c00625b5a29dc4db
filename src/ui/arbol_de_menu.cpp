/*
 * Reads and writes the menu tree as a byte stream, and switches its commands on and off for a
 * user. The stream nests as the tree does: a marker precedes each item, a box is followed at once
 * by its own items, and a zero closes each list. Searches and profiles share one depth-first walk
 * that visits commands only, so the Disabled flag of a box or a separator is never touched by
 * them.
 */
#include "ui/arbol_de_menu.h"

#include <set>

#include "util/flujo.h"
#include "util/numeros.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kTipoBarra = 40;
constexpr int kTipoCaja = 41;
constexpr int kHayItem = 255;
constexpr int kFinDeItems = 0;
constexpr int kDigitosDeComando = 5;
constexpr size_t kComandosPorParte = 40;

// Reader and writer both go through these format functions, so the order of the calls is the
// file's layout, and changing it changes both directions together.
constexpr auto kFormatoDeBarra = [](auto& bytes, auto& arbol) {
  bytes.Byte(arbol.Barra.x1);
  bytes.Byte(arbol.Barra.y1);
  bytes.Byte(arbol.Barra.x2);
  bytes.Byte(arbol.Barra.y2);
  bytes.Byte(arbol.AutoSelect);
};

constexpr auto kFormatoDeItem = [](auto& bytes, auto& item) {
  bytes.TextoJusto(item.Name);
  bytes.Int32(item.Command);
  bytes.Byte(item.Order);
  bytes.Byte(item.Disabled);
  bytes.Relleno(4);  // a key code and a help context, which nothing uses
  // Whether Param is present depends on Name and Command, which must therefore have been read
  // already.
  if (!item.EsSeparador() && !item.AbreCaja()) bytes.TextoJusto(item.Param);
};

TMenu LeeItems(LectorDeBytes& bytes) {
  TMenu menu;
  while (bytes.Byte() != kFinDeItems) {
    TMenuItem& item = menu.Items.emplace_back();
    kFormatoDeItem(bytes, item);
    // The reference to the item stays good during the recursion, which adds to another menu's
    // vector.
    if (item.AbreCaja()) item.SubMenu = LeeItems(bytes);
  }
  return menu;
}

void EscribeItems(EscritorDeBytes& bytes, const TMenu& menu) {
  for (const TMenuItem& item : menu.Items) {
    bytes.Byte(kHayItem);
    kFormatoDeItem(bytes, item);
    if (item.AbreCaja()) EscribeItems(bytes, item.SubMenu);
  }
  bytes.Byte(kFinDeItems);
}

// Depth first.
void RecorreComandos(auto& menu, const auto& visita) {
  for (auto& item : menu.Items) {
    if (item.AbreCaja()) {
      RecorreComandos(item.SubMenu, visita);
    } else if (!item.EsSeparador()) {
      visita(item);
    }
  }
}

}  // namespace

char TMenuItem::Letra() const {
  const size_t marca = Name.find('~');
  // In "Ca~j~a" the first mark is at 2, so the letter is Name[3], given as 'J'.
  return marca == std::string::npos ? '\0' : UpCase(Name[marca + 1]);
}

ArbolDeMenu LoadMenu() {
  ArbolDeMenu arbol;
  LeeFlujo(kArchivoDeMenu, [&](LectorDeFlujo& flujo) {
    flujo.Objeto({kTipoBarra, kTipoCaja});
    kFormatoDeBarra(flujo, arbol);
    flujo.Relleno(1);  // the top of the tree is always shown as a bar
    arbol.Menu = LeeItems(flujo);
  });
  return arbol;
}

std::string BytesDeMenu(const ArbolDeMenu& arbol) {
  EscritorDeFlujo flujo;
  flujo.Objeto(kTipoBarra);
  kFormatoDeBarra(flujo, arbol);
  flujo.Byte(true);  // it is a bar
  EscribeItems(flujo, arbol.Menu);
  return flujo.Bytes();
}

TMenuItem* FindCommandMenu(TMenu& menu, int comando) {
  TMenuItem* hallado = nullptr;
  RecorreComandos(menu, [&](TMenuItem& item) {
    // The first match in the walk wins. The pointer leads into the tree's own vectors, so adding
    // or removing items can invalidate it.
    if (!hallado && item.Command == comando) hallado = &item;
  });
  return hallado;
}

void CommandMenuTogle(TMenu& menu, int comando) {
  if (TMenuItem* item = FindCommandMenu(menu, comando)) item->Disabled = !item->Disabled;
}

bool CommandEnabled(TMenu& menu, int comando) {
  const TMenuItem* item = FindCommandMenu(menu, comando);
  return item != nullptr && !item->Disabled;
}

PerfilDeMenu GetCommandDisables(const TMenu& menu) {
  PerfilDeMenu perfil;
  size_t cantidad = 0;
  RecorreComandos(menu, [&](const TMenuItem& item) {
    // The running count picks the part: counts 0 to 39 go to part 0 and 40 opens part 1, up to 4 *
    // 40 = 160 commands.
    if (item.Disabled && cantidad < perfil.size() * kComandosPorParte)
      perfil[cantidad++ / kComandosPorParte] += StrLCero(item.Command, kDigitosDeComando);
  });
  return perfil;
}

void SetCommandDisables(TMenu& menu, const PerfilDeMenu& perfil) {
  std::set<int64_t> vedados;
  for (const std::string& parte : perfil) {
    // The codes have no separators, so they are cut by width: "0001200345" yields 12 and 345.
    for (size_t inicio = 0; inicio < parte.size(); inicio += kDigitosDeComando)
      if (const auto comando = AEntero(parte.substr(inicio, kDigitosDeComando))) vedados.insert(*comando);
  }
  RecorreComandos(menu, [&](TMenuItem& item) { item.Disabled = vedados.contains(item.Command); });
}

}  // namespace tizaro
