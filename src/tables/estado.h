// What every table does whatever its record, which here is a void*. Callers use it through Tabla (tabla.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"
#include "tables/candado.h"

namespace tizaro {

class BaseDeDatos;
class Diseno;
class PxEstructura;
class TCursorNew;

enum class IxLectura {
  Key,   // the row with the record's key; when there is none, Next reads the first one after it
  SKey,  // the first row at or after the record's key
  Next,
  Previous,  // after a read that ran past the end, the last row
  First,
  Last,
  Num,   // the row at the position given to SetNumReg
  Lock,  // the row last locked
};

// Whether the status is an ordinary failure: not found, repeated key, end of table...
bool EsFallaComun(PxStatus estado);
// Stops the workstation with the engine's error unless the status is success or an ordinary failure, and answers it.
PxStatus ExigeComun(PxStatus estado);
// Whether another workstation's lock on the row or the table refused a write. The tables answer it as an ordinary
// failure, which changes nothing, so that a writer that did not lock first meets a refusal and not a stop.
bool EsBloqueo(PxStatus estado);
// Fatal unless the table was opened.
void CheqOpenError(PxStatus estado, std::string_view tabla, int indice);

class TPxEstado {
 public:
  TPxEstado(const TPxEstado&) = delete;
  TPxEstado& operator=(const TPxEstado&) = delete;

  // After a Lee: a row was read. After a write: it was written. After a delete: it is still there.
  bool Existe() const { return existe_; }
  // A Lee other than by Key found nothing.
  bool Fin() const { return fin_; }
  // The engine's answer to the last read or write.
  PxStatus LastErr() const { return lastErr_; }

  const std::string& Nombre() const { return nombre_; }
  const Diseno& Columnas() const { return *diseno_; }

  // A table opens at its first use and stays open. Opening it beforehand keeps others from locking it whole.
  void Abre();
  void Cierra();
  void FijaCarpeta(const std::string& carpeta);
  // Its folder, as the catalogue names it: empty for the start folder.
  const std::string& Carpeta() const { return carpeta_; }

  int Cant();
  // Positions count from 1 in the current order.
  int NumReg();
  void SetNumReg(int numero) { numReg_ = numero; }

  // Deletes the row of the last Lee or write, if that succeeded.
  bool BorraActual();

  // Take it before the transaction begins.
  Candado LockTabla(PXLockMode modo);

  // The last write was refused because another workstation holds the row or the table; QuienBloquea says who.
  bool Bloqueada() const;
  const std::string& QuienBloquea() const;

  // A cursor of the caller's own.
  std::unique_ptr<TCursorNew> NuevoCursor(int indice);

 protected:
  TPxEstado(std::string nombre, std::shared_ptr<const Diseno> diseno);
  TPxEstado(const TPxEstado& tabla, BaseDeDatos& base);
  ~TPxEstado();

  // One end of a walk: the values of the first `miembros` members of the key, in a record.
  struct Cota {
    const void* clave = nullptr;
    int miembros = 0;
  };
  std::function<bool(void*)> Recorre(int indice, Cota desde, Cota hasta);
  bool LeeAparte(void* registro, int indice, IxLectura modo);

  int NumeroDeOrden() const { return orden_; }
  bool CambiaOrden(int indice);
  bool LeeFila(void* registro, int indice, IxLectura modo);

  bool GrabaFila(const void* registro);
  bool GuardaFila(const void* registro);
  bool RefoFila(const void* viejo, const void* nuevo);
  bool RefoFilaActual(const void* nuevo);
  bool BorraFila(const void* registro);
  Candado BloqueaFila(void* registro);

  std::string LeeMemoDeFila(const void* registro);
  bool GrabaMemoDeFila(const void* registro, std::string_view memo);

 private:
  using Cursores = std::vector<std::shared_ptr<TCursorNew>>;

  BaseDeDatos& Base() const;
  TCursorNew& CursorDe(Cursores& cursores, int indice);
  std::shared_ptr<TCursorNew> CursorLibre(int indice);
  TCursorNew& EnOrden();
  TCursorNew* Ubica(const void* registro);
  bool Reescribe(const std::string& clave, const void* nuevo);
  bool Elimina(const std::string& clave);
  bool Anota(PxStatus estado, TCursorNew& cursor);
  Candado CandadoSegun(PxStatus estado, std::function<void()> suelta) const;

  std::string nombre_;
  std::string carpeta_;
  std::shared_ptr<const Diseno> diseno_;
  std::shared_ptr<const PxEstructura> estructura_;
  BaseDeDatos* base_ = nullptr;  // null for Db

  // One of each for an index, opened when first needed. Lee keeps its place in the first; searches use the second.
  Cursores deLectura_;
  Cursores deBusqueda_;
  Cursores deRecorrido_;  // as many as there have been walks at one time
  int orden_ = 0;
  bool reordenada_ = false;
  int numReg_ = 0;
  std::string actual_;     // primary key of the row last read or written
  std::string bloqueada_;  // and of the row last locked
  bool existe_ = false;
  bool fin_ = false;
  PxStatus lastErr_ = kPxOk;
};

}  // namespace tizaro
