/*
 * Draws a scrolling list and moves its cursor. Edita alternates Muestra and ReadChar until ESC, or
 * until an action sets aceptada_; a key with an action of its own never reaches Mueve. The
 * position is held in base_, the item on the first row, and indice_, the item under the cursor,
 * which Enfoca and Pagina change together.
 */
#include "ui/lista.h"

#include "ui/teclas.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kLargoDeContador = 10;

}  // namespace

// Stored like any other action, so it replaces what the key did before.
void TListBox::AceptaCon(char tecla) {
  AlPulsar(tecla, [this] { Acepta(); });
}

bool TListBox::Edita() {
  base_ = indice_ = 0;
  aceptada_ = false;
  while (!aceptada_) {
    Muestra();
    const char tecla = ReadChar();
    if (tecla == CEsc) return false;
    if (const auto accion = acciones_.find(tecla); accion != acciones_.end()) {
      accion->second();
    } else {
      Mueve(tecla);
    }
  }
  return true;
}

void TListBox::Enfoca(int indice) {
  // With no items the index is 0, so it names a real item only when Cantidad() is not 0.
  indice_ = std::clamp(indice, 0, std::max(Cantidad() - 1, 0));
  // With MaxY 9, base_ 0 and 20 items, item 12 moves the base to 3, and items 3 to 12 show. The
  // outer limit pulls the base back after items have been removed.
  base_ = std::min(std::clamp(base_, indice_ - forma_.MaxY, indice_), UltimaBase());
}

void TListBox::Mueve(char tecla) {
  switch (tecla) {
    case CNext: return Avanza(1);
    case CPrev: return Avanza(-1);
    case CPgDn: return Pagina(1);
    case CPgUp: return Pagina(-1);
    case CHome: return Enfoca(0);
    case CEnd: return Enfoca(Cantidad() - 1);
    default: return;
  }
}

void TListBox::Avanza(int lineas) {
  const int anterior = indice_;
  Enfoca(indice_ + lineas);
  if (indice_ == anterior) Beep();
}

// The page turns under the cursor and keeps one line in sight. When it cannot turn, the cursor goes to that end.
void TListBox::Pagina(int sentido) {
  // With 25 items and MaxY 9 the last base is 15, so PgDn moves it from 0 to 9 and then to 15. One
  // more PgDn takes the cursor to the last item.
  const int base = std::clamp(base_ + sentido * forma_.MaxY, 0, UltimaBase());
  if (base == base_) return Avanza(sentido * Cantidad());
  indice_ += base - base_;
  base_ = base;
}

void TListBox::Muestra() {
  Enfoca(indice_);  // the items may have changed
  for (int linea = 0; linea <= forma_.MaxY; ++linea) {
    const int indice = base_ + linea;
    BorraFila(forma_.Y + linea, forma_.normal);
    if (indice < Cantidad())
      WriteStr({forma_.X, forma_.Y + linea}, Linea(indice), indice == indice_ ? forma_.actual : forma_.normal);
  }
  WriteStr({forma_.MaxX + 2, forma_.Y}, base_ > 0 ? "↑"_cp : " ", kBrillante);
  WriteStr({forma_.MaxX + 2, forma_.Y + forma_.MaxY}, base_ < UltimaBase() ? "↓"_cp : " ", kBrillante);
  MuestraContador();
  if (alMostrar_) alMostrar_();
  // Comes last, so that the cursor ends on the current item whatever alMostrar_ has written.
  GotoXY({forma_.X, forma_.Y + indice_ - base_});
}

void TListBox::MuestraContador() const {
  const int fila = forma_.Y + forma_.MaxY + 1;
  if (Cantidad() == 0) return Regla(fila);
  const std::string total = StrL(Cantidad());
  const std::string contador = Corta(" " + StrL(indice_ + 1, Largo(total)) + "/" + total + " ", kLargoDeContador);
  WriteStr({forma_.MaxX - Largo(contador) - 2, fila}, contador, kBrillante);
}

std::optional<int> EligeDeLista(const VentanaDeLista& ventana, std::vector<std::string> lineas) {
  const int derecha = std::min(ventana.esquina.x + ventana.MaxX + 3, kColumnas);
  const int abajo = std::min(ventana.esquina.y + ventana.MaxY + 6, kFilas - 1);
  const Ventana marco({derecha - ventana.MaxX - 3, abajo - ventana.MaxY - 6, derecha, abajo}, ventana.titulo, kInverso,
                      kInverso);
  WriteStr({2, 2}, ventana.encabezado, kInverso);
  WriteChar({1, 3}, ventana.MaxX, U'─'_cp, kInverso);

  Lista<std::string> lista({4, ventana.MaxX, ventana.MaxY, kInverso, kBrillante}, lineas, std::identity());
  // AlElegir ignores Enter on an empty list, so an accepted index always names a line.
  lista.AlElegir([&](std::string&) { lista.Acepta(); });
  return lista.Edita() ? std::optional(lista.Indice()) : std::nullopt;
}

}  // namespace tizaro
