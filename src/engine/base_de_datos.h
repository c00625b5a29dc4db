#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/estructura.h"
#include "engine/status.h"
#include "platform/rutas.h"

namespace tizaro {

namespace motor {
class Motor;
}

struct PxOpciones {
  bool enRed = false;                 // without it lock calls answer kPxSinRed; transactions are serialised either way
  std::string usuario;                // what the others are told when one of our locks is in their way
  int64_t limiteDelDiario = 4 << 20;  // a commit that leaves the journal longer than this ends with a checkpoint
};

// One workstation's access to the tables of an installation. Two of these are two workstations, even in one process.
// The copy that a forked process inherits (outside a transaction) is a workstation of its own that holds no lock.
class BaseDeDatos {
 public:
  // Opens the journal and the lock file of that folder, creating them when missing, and recovers from any crash.
  explicit BaseDeDatos(const Ruta& carpeta = CarpetaInicial(), PxOpciones opciones = {});
  BaseDeDatos(const BaseDeDatos&) = delete;
  BaseDeDatos& operator=(const BaseDeDatos&) = delete;
  // Makes a checkpoint if it can and gives up every lock. Cursors that outlive it may only be closed.
  ~BaseDeDatos();

  bool ExisteTabla(std::string_view nombre) const;
  // Creates an empty table, and its folder, whole or not at all. kPxTablaExistente leaves the one found as it is.
  PxStatus CreaTabla(const PxEstructura& estructura);

  // An exclusive lock on a name, in any letter case; no such file need exist. kPxArchivoBloqueado when it is taken.
  // As with all locks: nothing waits, repeated ones are counted, and releasing one that is not held does nothing.
  PxStatus BloqueaArchivo(std::string_view nombre);
  void DesbloqueaArchivo(std::string_view nombre);

  // Who held the lock that last stood in our way.
  const std::string& QuienBloquea() const;

  // A checkpoint: moves what the journal holds into the table files. Not within a transaction. Unlike those that the
  // engine makes by itself, this one throws when it fails; either way the journal keeps everything.
  void Consolida();

 private:
  friend class PxCursor;
  friend class Transaccion;

  std::shared_ptr<motor::Motor> motor_;
};

// Makes the writes to any tables during its life all or nothing. Only one workstation is in a transaction at a time
// (the others wait), so what is read here stays true to the end: never wait for a key or a printer inside one.
// Without Commit it undoes its writes; a nested one undoes only its own, and its Commit lasts if the outer one does.
class Transaccion {
 public:
  explicit Transaccion(BaseDeDatos& base);
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  ~Transaccion();

  // The writes of an outermost transaction survive a power cut once this returns. When it throws they are undone.
  void Commit();

 private:
  friend class PxCursor;
  explicit Transaccion(motor::Motor& motor);

  motor::Motor* motor_;  // null once it has ended
  size_t inicio_;
};

}  // namespace tizaro
