/*
 * Moves the engine's cursor and converts between its rows and the caller's records through Diseno.
 * One row, fila_, serves for keys, reads and writes, so each call may overwrite what another left
 * there. LeeTabla moves by mode and reads, and ultimo_ keeps the result because the next step
 * depends on it. A walk is a call to Acota and then Avanza until it gives false.
 */
#include "tables/cursor.h"

#include "tables/diseno.h"

namespace tizaro {

TCursorNew::TCursorNew(BaseDeDatos& base, std::shared_ptr<const PxEstructura> estructura, const Diseno& diseno,
                       int indice, std::string_view nombre)
    : estructura_(std::move(estructura)), diseno_(diseno), indice_(indice), fila_(*estructura_) {
  CheqOpenError(motor_.Abre(base, *estructura_, indice), nombre, indice);
}

PxStatus TCursorNew::LeeTabla(void* registro, IxLectura modo) {
  ultimo_ = Mueve(registro, modo);
  if (ultimo_ == kPxOk) ultimo_ = motor_.Lee(fila_);
  if (ultimo_ == kPxOk) diseno_.Decodifica(fila_, registro);
  return ultimo_;
}

PxStatus TCursorNew::Mueve(const void* registro, IxLectura modo) {
  switch (modo) {
    case IxLectura::Key: return Busca(registro);
    // A key that is not found counts as success, and LeeTabla then reads the row where the search
    // stopped. The comparison runs first, so ultimo_ is already that of this search.
    case IxLectura::SKey: return Busca(registro) == kPxNoEncontrado ? kPxOk : ultimo_;
    // A search that fails already stands on the row that the step is after.
    case IxLectura::Next: return ultimo_ == kPxNoEncontrado ? SeQueda() : motor_.Siguiente();
    case IxLectura::Previous: return ultimo_ == kPxFinDeTabla ? SeQueda() : motor_.Anterior();
    case IxLectura::First: return motor_.Primero();
    case IxLectura::Last: return motor_.Ultimo();
    case IxLectura::Num: return motor_.VaANumero(NumReg);
    case IxLectura::Lock: return FilaBloqueada.empty() ? kPxSinFila : motor_.VaAClave(FilaBloqueada);
  }
  return kPxSinFila;
}

// Stays on the row or, if that was deleted meanwhile, on the one that follows.
PxStatus TCursorNew::SeQueda() {
  const PxStatus estado = motor_.Refresca();
  return estado == kPxFilaBorrada ? kPxOk : estado;
}

PxStatus TCursorNew::Busca(const void* registro) {
  diseno_.CodificaClave(registro, indice_, Diseno::kTodaLaClave, fila_);
  return ultimo_ = motor_.Busca(fila_);
}

PxStatus TCursorNew::VaA(std::string_view clave) { return ultimo_ = motor_.VaAClave(clave); }

// This only prepares the walk. The starting key waits in fila_ for the first Avanza, so no other
// call that uses the row may come between.
void TCursorNew::Acota(const void* desde, int miembrosDesde, const void* hasta, int miembrosHasta) {
  diseno_.CodificaClave(desde, indice_, miembrosDesde, fila_);
  empezado_ = false;
  desde_ = diseno_.Limite(desde, indice_, miembrosDesde);
  hasta_ = diseno_.Limite(hasta, indice_, miembrosHasta);
}

bool TCursorNew::LeeTras(PxStatus movimiento) {
  // A search that misses still stands on a row, so that result goes on to the read.
  return (movimiento == kPxNoEncontrado || ExigeComun(movimiento) == kPxOk) && ExigeComun(motor_.Lee(fila_)) == kPxOk;
}

// A limit that its column cannot hold, such as day 0 of a month, makes the search stop short of it.
bool TCursorNew::Empieza() {
  bool hayFila = LeeTras(motor_.Busca(fila_));
  while (hayFila && diseno_.Compara(fila_, indice_, desde_) < 0) hayFila = LeeTras(motor_.Siguiente());
  return hayFila;
}

bool TCursorNew::Avanza(void* registro) {
  const bool hayFila = std::exchange(empezado_, true) ? LeeTras(motor_.Siguiente()) : Empieza();
  // Limits stop at the first text column, and an empty one compares as 0 with any row, so such a
  // walk runs to the end of the table.
  if (!hayFila || diseno_.Compara(fila_, indice_, hasta_) > 0) return false;
  diseno_.Decodifica(fila_, registro);
  return true;
}

PxStatus TCursorNew::Inserta(const void* registro) {
  diseno_.Codifica(registro, fila_);
  return ultimo_ = motor_.Inserta(fila_);
}

PxStatus TCursorNew::Modifica(const void* registro) {
  diseno_.Codifica(registro, fila_);
  return ultimo_ = motor_.Modifica(fila_);
}

std::string TCursorNew::LeeMemo() { return motor_.LeeMemo(estructura_->Memos().at(0)); }

PxStatus TCursorNew::GrabaMemo(std::string_view memo) {
  // The whole row is read first, so that Modifica writes the other columns back as they were.
  if (const PxStatus estado = motor_.Lee(fila_); estado != kPxOk) return estado;
  fila_.PonMemo(estructura_->Memos().at(0), memo);
  return motor_.Modifica(fila_);
}

}  // namespace tizaro
