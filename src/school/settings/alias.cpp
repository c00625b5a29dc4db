/*
 * Keeps the aliases of fees, in their table and in the global CtaAlias. The screen edits a fixed
 * set of slots copied from CtaAlias and keeps the copy as first shown, so that saving can replace
 * exactly those rows. CtaAlias is reloaded from the table before and after the edit.
 */
#include "school/settings/alias.h"

#include <array>

#include "shapes/avisos.h"
#include "shapes/pantalla_de_parametros.h"
#include "tables/base.h"
#include "tables/fees/aranceles.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int MaxCtaAlias = 40;
constexpr int kPorColumna = 10;
using Casilleros = std::array<RCAliasTipo, MaxCtaAlias>;

// Takes aliases in the order of CtaAlias until the slots run out; slots left over keep an empty
// alias.
Casilleros PrimerosAlias() {
  Casilleros casilleros;
  auto casillero = casilleros.begin();
  for (const auto& [cuota, alias] : CtaAlias)
    if (casillero != casilleros.end()) *casillero++ = {cuota, alias};
  return casilleros;
}

// Aliases that did not fit on the screen stay as they are.
bool GrabaAlias(const Casilleros& mostrados, const Casilleros& editados) {
  const Ventana aviso = ShowActual();
  Transaccion transaccion(*Db);
  // All the rows shown are deleted before any is written, so an alias moved to another fee leaves
  // no row under the old one. A failure returns before the commit.
  for (const RCAliasTipo& alias : mostrados)
    if (!CAlias.Borra(alias)) return false;
  for (const RCAliasTipo& alias : editados)
    if (!alias.Alias.empty() && !CAlias.Guarda(alias)) return false;
  transaccion.Commit();
  return true;
}

}  // namespace

void LeeCtaAlias() {
  // Emptied first, so that an alias deleted from the table does not linger in memory.
  CtaAlias.clear();
  for (const RCAliasTipo& fila : CAlias.Todos()) CtaAlias[fila.Cuota] = Corta(fila.Alias, kLargoDeAlias);
}

void AmCtaAlias() {
  PantallaDeParametros pantalla({2, 5, 78, 23}, " Tabla de Alias de Cuotas ", 15, kPieDePaginas,
                                EPath + "CtaAlias.DAT");
  WriteStr({1, 2}, "   Cuota   Alias │  Cuota   Alias │  Cuota   Alias │  Cuota   Alias  "_cp);
  Regla(3);
  Regla(14);
  LeeCtaAlias();
  const Casilleros mostrados = PrimerosAlias();
  Casilleros editados = mostrados;
  Form form;
  for (int i = 0; i < MaxCtaAlias; ++i) {
    const Punto lugar = {17 * (i / kPorColumna) + 1, 4 + i % kPorColumna};
    form.Add<TCuota>(lugar, i < kPorColumna ? "  " : "│ "_cp, editados[i].Cuota);
    form.Add<FStr>({lugar.x + 9, lugar.y}, ": ", editados[i].Alias, kLargoDeAlias);
  }
  pantalla.Edita(form, [&] { return GrabaAlias(mostrados, editados); });
  // Brings CtaAlias in line with the table, whether the edit was saved or not.
  LeeCtaAlias();
}

}  // namespace tizaro
