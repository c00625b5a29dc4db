#include "tables/estado.h"

#include "platform/error.h"
#include "tables/base.h"
#include "tables/cursor.h"
#include "tables/diseno.h"
#include "util/texto.h"

namespace tizaro {

bool EsFallaComun(PxStatus estado) {
  switch (estado) {
    case kPxFilaBorrada:
    case kPxNoEncontrado:
    case kPxClaveRepetida:
    case kPxFinDeTabla:
    case kPxInicioDeTabla:
    case kPxTablaVacia:
    case kPxSinFila: return true;
    default: return false;
  }
}

PxStatus ExigeComun(PxStatus estado) {
  if (estado == kPxOk || EsFallaComun(estado)) return estado;
  throw ErrorFatal(
      FormatStr("\nEngine Error nro.: %d\n"
                "Por favor, anote este error y que lugar del programa se produjo.\n"
                "Reinicie el programa y consulte el error.",
                estado));
}

bool EsBloqueo(PxStatus estado) { return estado == kPxFilaBloqueada || estado == kPxTablaBloqueada; }

void CheqOpenError(PxStatus estado, std::string_view tabla, int indice) {
  if (estado != kPxOk)
    throw ErrorFatal(FormatStr(" Ha ocurrido un error nro.: %d\n Tabla: %s  Indice nro.: %d", estado, tabla, indice));
}

TPxEstado::TPxEstado(std::string nombre, std::shared_ptr<const Diseno> diseno)
    : nombre_(std::move(nombre)), diseno_(std::move(diseno)) {}

TPxEstado::TPxEstado(const TPxEstado& tabla, BaseDeDatos& base)
    : nombre_(tabla.nombre_), diseno_(tabla.diseno_), estructura_(tabla.estructura_), base_(&base) {}

TPxEstado::~TPxEstado() = default;

BaseDeDatos& TPxEstado::Base() const {
  if (base_) return *base_;
  if (!Db) CheqOpenError(kPxTablaInexistente, nombre_, 0);
  return *Db;
}

void TPxEstado::FijaCarpeta(const std::string& carpeta) {
  carpeta_ = carpeta;
  estructura_ = std::make_shared<PxEstructura>(diseno_->Estructura(carpeta + nombre_));
}

void TPxEstado::Abre() { CursorDe(deBusqueda_, 0); }

void TPxEstado::Cierra() {
  deLectura_.clear();
  deBusqueda_.clear();
  deRecorrido_.clear();
  actual_.clear();
  bloqueada_.clear();
  orden_ = 0;
  existe_ = fin_ = false;
  lastErr_ = kPxOk;
}

TCursorNew& TPxEstado::CursorDe(Cursores& cursores, int indice) {
  if (indice >= std::ssize(cursores)) cursores.resize(indice + 1);
  if (!cursores[indice])
    cursores[indice] = std::make_shared<TCursorNew>(Base(), estructura_, *diseno_, indice, nombre_);
  return *cursores[indice];
}

std::unique_ptr<TCursorNew> TPxEstado::NuevoCursor(int indice) {
  Abre();
  return std::make_unique<TCursorNew>(Base(), estructura_, *diseno_, indice, nombre_);
}

int TPxEstado::Cant() { return CursorDe(deBusqueda_, 0).Motor().Cantidad(); }

int TPxEstado::NumReg() { return numReg_ = EnOrden().Motor().Numero(); }

// Opening a cursor costs more than a short walk, so those of walks that have ended are used again.
std::shared_ptr<TCursorNew> TPxEstado::CursorLibre(int indice) {
  for (const auto& cursor : deRecorrido_)
    if (cursor.use_count() == 1 && cursor->Indice() == indice) return cursor;
  return deRecorrido_.emplace_back(NuevoCursor(indice));
}

std::function<bool(void*)> TPxEstado::Recorre(int indice, Cota desde, Cota hasta) {
  std::shared_ptr<TCursorNew> cursor = CursorLibre(indice);
  cursor->Acota(desde.clave, desde.miembros, hasta.clave, hasta.miembros);
  return [cursor](void* registro) { return cursor->Avanza(registro); };
}

bool TPxEstado::LeeAparte(void* registro, int indice, IxLectura modo) {
  return ExigeComun(CursorDe(deBusqueda_, indice).LeeTabla(registro, modo)) == kPxOk;
}

bool TPxEstado::CambiaOrden(int indice) {
  const bool existe = indice >= 0 && indice < std::ssize(diseno_->Indices());
  const int anterior = std::exchange(orden_, existe ? indice : 0);
  reordenada_ |= orden_ != anterior;
  return existe;
}

// The cursor of the current order, which catches up with the current row after a change of order.
TCursorNew& TPxEstado::EnOrden() {
  TCursorNew& cursor = CursorDe(deLectura_, orden_);
  if (std::exchange(reordenada_, false) && !actual_.empty()) cursor.VaA(actual_);
  return cursor;
}

// Keeps the outcome of a read or a write, and the row that it left current.
bool TPxEstado::Anota(PxStatus estado, TCursorNew& cursor) {
  lastErr_ = estado;
  existe_ = !EsBloqueo(estado) && ExigeComun(estado) == kPxOk;
  if (existe_) actual_ = cursor.Motor().Clave();
  return existe_;
}

bool TPxEstado::LeeFila(void* registro, int indice, IxLectura modo) {
  TCursorNew& cursor = indice == orden_ ? EnOrden() : CursorDe(deLectura_, indice);
  // A step that finds no further row leaves the one in hand current; a search that fails leaves none.
  if (modo != IxLectura::Next && modo != IxLectura::Previous) actual_.clear();
  cursor.NumReg = numReg_;
  cursor.FilaBloqueada = bloqueada_;
  Anota(cursor.LeeTabla(registro, modo), cursor);
  fin_ = !existe_ && modo != IxLectura::Key;
  return existe_;
}

// A cursor on the row with the record's primary key; null when there is no such row.
TCursorNew* TPxEstado::Ubica(const void* registro) {
  TCursorNew& cursor = CursorDe(deBusqueda_, 0);
  return ExigeComun(cursor.Busca(registro)) == kPxOk ? &cursor : nullptr;
}

bool TPxEstado::GrabaFila(const void* registro) { return Anota(EnOrden().Inserta(registro), EnOrden()); }

bool TPxEstado::GuardaFila(const void* registro) {
  Transaccion transaccion(Base());
  if (!(Ubica(registro) ? RefoFila(registro, registro) : GrabaFila(registro))) return false;
  transaccion.Commit();
  return true;
}

bool TPxEstado::Reescribe(const std::string& clave, const void* nuevo) {
  TCursorNew& cursor = EnOrden();
  const PxStatus estado = clave.empty() ? kPxNoEncontrado : cursor.VaA(clave);
  return Anota(estado == kPxOk ? cursor.Modifica(nuevo) : estado, cursor);
}

bool TPxEstado::RefoFila(const void* viejo, const void* nuevo) {
  TCursorNew* fila = Ubica(viejo);
  return Reescribe(fila ? fila->Motor().Clave() : "", nuevo);
}

bool TPxEstado::RefoFilaActual(const void* nuevo) { return Reescribe(actual_, nuevo); }

bool TPxEstado::Elimina(const std::string& clave) {
  TCursorNew& cursor = EnOrden();
  lastErr_ = cursor.VaA(clave);
  if (lastErr_ == kPxOk) lastErr_ = cursor.Motor().Borra();
  // Somebody else having deleted it first serves just as well.
  existe_ =
      (EsBloqueo(lastErr_) || ExigeComun(lastErr_) != kPxOk) && lastErr_ != kPxFilaBorrada && lastErr_ != kPxTablaVacia;
  return !existe_;
}

bool TPxEstado::BorraFila(const void* registro) {
  existe_ = false;
  TCursorNew* fila = Ubica(registro);
  return !fila || Elimina(fila->Motor().Clave());
}

bool TPxEstado::BorraActual() { return existe_ && Elimina(actual_); }

bool TPxEstado::Bloqueada() const { return EsBloqueo(lastErr_); }

const std::string& TPxEstado::QuienBloquea() const { return Base().QuienBloquea(); }

Candado TPxEstado::CandadoSegun(PxStatus estado, std::function<void()> suelta) const {
  if (estado == kPxOk) return Candado(std::move(suelta));
  if (estado == kPxFilaBloqueada || estado == kPxTablaBloqueada || estado == kPxTablaOcupada)
    return Candado::Negado(Base().QuienBloquea());
  if (estado != kPxSinRed) ExigeComun(estado);
  return {};
}

Candado TPxEstado::BloqueaFila(void* registro) {
  TCursorNew* fila = Ubica(registro);
  if (!fila) return {};
  bloqueada_ = fila->Motor().Clave();
  // Closing the table gives up its locks, so there is nothing left to do when the cursor is gone.
  Candado candado =
      CandadoSegun(fila->Motor().BloqueaFila(), [debil = std::weak_ptr(deBusqueda_[0]), clave = bloqueada_] {
        if (const auto cursor = debil.lock()) cursor->Motor().DesbloqueaFila(clave);
      });
  LeeAparte(registro, 0, IxLectura::Key);
  return candado;
}

Candado TPxEstado::LockTabla(PXLockMode modo) {
  const PxStatus estado = CursorDe(deBusqueda_, 0).Motor().BloqueaTabla(modo);
  return CandadoSegun(estado, [debil = std::weak_ptr(deBusqueda_[0]), modo] {
    if (const auto cursor = debil.lock()) cursor->Motor().DesbloqueaTabla(modo);
  });
}

std::string TPxEstado::LeeMemoDeFila(const void* registro) {
  TCursorNew* fila = Ubica(registro);
  return fila ? fila->LeeMemo() : "";
}

bool TPxEstado::GrabaMemoDeFila(const void* registro, std::string_view memo) {
  Transaccion transaccion(Base());
  TCursorNew* fila = Ubica(registro);
  if (!fila) return false;
  lastErr_ = fila->GrabaMemo(memo);
  if (EsBloqueo(lastErr_) || ExigeComun(lastErr_) != kPxOk) return false;
  transaccion.Commit();
  return true;
}

}  // namespace tizaro
