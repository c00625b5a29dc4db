/*
 * Runs a set of fields as one form, moving the cursor among them and between pages. Edit lets the
 * current field handle its keys, passes the key that ended it through the hooks, and then moves to
 * another field, turns the page or returns the key to the caller. The fields stay in the order
 * they were added, and pagina_ decides which of them can be shown or visited.
 */
#include "ui/forms/form.h"

#include <algorithm>
#include <utility>

namespace tizaro {
namespace {

bool TerminaLaForma(char tecla) {
  constexpr char kFinales[] = {CSave, CEsc, CBorra, CBusca, CAnt, CSig, CPgUp, CPgDn};
  return Ord(tecla) >= Ord(CF7) || std::ranges::count(kFinales, tecla) > 0;
}

bool EsMovimiento(char tecla) { return tecla == CEnter || tecla == CNext || tecla == CPrev; }

}  // namespace

void Form::AddPag(int pagina) {
  paginaEnArmado_ = pagina;
  maxPagina_ = std::max(maxPagina_, pagina);
  // Pages count from 1, and pagina_ stays 0 in a form without them. Adding a page puts the form
  // back on page 1.
  if (maxPagina_ > 0) pagina_ = 1;
}

void Form::SetPagina(int pagina) {
  if (pagina == pagina_ || pagina > maxPagina_) return;
  pagina_ = pagina;
  Show();
}

void Form::Show() {
  if (InitPagina) InitPagina(pagina_);
  for (const auto& campo : campos_)
    if (campo->Visible && EnPagina(*campo)) campo->Show();
}

void Form::Show(Rect area) {
  LowVideo();
  const WinState estado = SaveWin();
  Window(area);
  ClrScr();
  // The form's own window must be back before the fields are drawn, because area was made the
  // current window only to clear it.
  RestoreWin(estado);
  Show();
}

// The field given must belong to this form. The search ends on that field itself, so a lone usable
// field is its own neighbour. Adding cantidad keeps the index from going negative: back from 0
// among 5 gives 4.
Field* Form::Vecino(const Field& campo, Sentido sentido, bool enCualquierPagina) const {
  const auto cantidad = std::ssize(campos_);
  auto indice = std::ranges::find(campos_, &campo, &std::unique_ptr<Field>::get) - campos_.begin();
  for (int pasos = 0; pasos < cantidad; ++pasos) {
    indice = (indice + cantidad + sentido) % cantidad;
    Field& otro = *campos_[indice];
    if (otro.Enabled && otro.Visible && (enCualquierPagina || EnPagina(otro))) return &otro;
  }
  return nullptr;
}

bool Form::CierraPagina(const Field& campo) const {
  // Looks across all pages, since a search within the current one would never find a field on the
  // next.
  const Field* siguiente = Vecino(campo, kAdelante, true);
  return campo.Pagina != 0 && siguiente != nullptr && siguiente->Pagina != campo.Pagina;
}

Field* Form::DaVueltaPagina(Field& campo, Sentido sentido) {
  // Worked out from 0 and then shifted back to 1: with 3 pages, going back from page 1 gives 3 and
  // going on from 3 gives 1.
  pagina_ = (pagina_ - 1 + maxPagina_ + sentido) % maxPagina_ + 1;
  Show();
  return EnPagina(campo) ? &campo : Vecino(campo, sentido);
}

char Form::Edit() {
  Field* primero = campos_.empty() ? nullptr : Vecino(*campos_.back(), kAdelante);
  return primero != nullptr ? Edit(*primero) : CEsc;
}

char Form::Edit(Field& primero) {
  for (Field* campo = &primero; campo != nullptr;) {
    if (PreEdit) PreEdit(*campo);
    // Cleared after PreEdit, so only a jump asked for while the field is edited or left takes
    // effect.
    destino_ = nullptr;
    char tecla = campo->Edit();
    campo->Dejado(tecla);
    if (PostEdit) PostEdit(*campo, tecla);
    if (Field* destino = std::exchange(destino_, nullptr); destino && EsMovimiento(tecla)) {
      campo = destino;
      continue;
    }
    // Changing the key here makes the page turn win over Fin_Enter, which looks for CEnter.
    if (tecla == CEnter && AutoPaginado && CierraPagina(*campo)) tecla = CPgDn;

    if (tecla == CEnter || tecla == CNext) {
      campo = Vecino(*campo, kAdelante);
      // Going forward and arriving at the first field means that Enter has gone round the whole
      // form.
      if (tecla == CEnter && termina_ == Fin_Enter && campo == campos_.front().get()) return CSave;
    } else if (tecla == CPrev) {
      campo = Vecino(*campo, kAtras);
    } else if ((tecla == CPgDn || tecla == CPgUp) && maxPagina_ > 0) {
      campo = DaVueltaPagina(*campo, tecla == CPgDn ? kAdelante : kAtras);
    } else if (TerminaLaForma(tecla)) {
      // A key that matches no branch leaves campo unchanged, so the same field is edited again.
      return tecla;
    }
  }
  return CEsc;
}

char Form::EditaHasta(std::initializer_list<char> teclas) {
  while (true)
    if (const char tecla = Edit(); std::ranges::count(teclas, tecla) > 0) return tecla;
}

bool Form::Confirma() {
  Show();
  return EditaHasta({CSave, CEsc}) == CSave;
}

}  // namespace tizaro
