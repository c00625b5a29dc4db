#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base_de_datos.h"
#include "engine/fila.h"

namespace tizaro {

// A place in a table, in the order of one of its indexes. Ties go by primary key, blanks sort first, and text in a
// secondary index sorts alphabetically, ignoring case and accents.
//
// Moves and writes see all that any workstation has committed. The cursor stays with its row wherever changes move
// it. When the row is deleted (also by this cursor) it stays in the gap: Siguiente and Anterior go to the neighbours,
// and what needs a row answers kPxFilaBorrada. On an empty table moves, searches and Lee answer kPxTablaVacia.
class PxCursor {
 public:
  PxCursor();  // closed: only Abre, Cierra and Abierto may be called
  PxCursor(PxCursor&& otro) noexcept;
  PxCursor& operator=(PxCursor&& otro) noexcept;
  ~PxCursor();

  // Stands before the first row. The table's files are read on first use, and a damaged one throws then.
  PxStatus Abre(BaseDeDatos& base, const PxEstructura& estructura, int indice = 0);
  // Closing a table's last cursor releases this workstation's locks on it and on its rows.
  void Cierra();
  bool Abierto() const { return estado_ != nullptr; }
  // Changes to the order of another index, staying on the same row.
  PxStatus Ordena(int indice);

  // kPxFilaBorrada when its row is gone: it then stands on the following row, or on none after the last.
  PxStatus Refresca();

  PxStatus Primero();
  PxStatus Ultimo();
  PxStatus Siguiente();  // at the end kPxFinDeTabla, standing on the last row
  PxStatus Anterior();   // at the start kPxInicioDeTabla, standing on the first row
  // Goes to the first row whose index fields equal those of `clave`. Failing that, kPxNoEncontrado on the first row
  // after them, or kPxFinDeTabla on the last row.
  PxStatus Busca(const PxFila& clave);
  // Row numbers are positions in this cursor's order, from 1. Out of range it answers kPxSinFila and does not move.
  PxStatus VaANumero(int numero);
  int Numero();  // 0 on no row
  int Cantidad();

  // The primary key of the row where it stands or stood (empty on no row): a mark to come back to, or to unlock.
  std::string Clave() const;
  // kPxFilaBorrada, without moving, when no row has that key.
  PxStatus VaAClave(std::string_view clave);

  // These do not look for newer commits of the others, so a row just reached can always be read.
  // `fila` is untouched unless the answer is kPxOk.
  PxStatus Lee(PxFila& fila);
  std::string LeeMemo(int campo);  // empty on no row

  // A refused write changes nothing, and one outside a transaction is its own. The cursor ends on the row written.
  PxStatus Inserta(PxFila& fila);
  PxStatus Modifica(PxFila& fila);  // replaces the row where it stands; the primary key may change
  PxStatus Borra();                 // also releases the row's lock

  // Tests and takes the lock in one step: kPxFilaBloqueada when another workstation has it. It waits for a transaction
  // that is under way, so a Lee after it gives the row as it will stay.
  PxStatus BloqueaFila();
  void DesbloqueaFila(std::string_view clave);
  bool FilaBloqueada();  // by another workstation

  // kPxTablaBloqueada when refused. Take these before a transaction begins.
  PxStatus BloqueaTabla(PXLockMode modo);
  void DesbloqueaTabla(PXLockMode modo);

 private:
  class Estado;
  std::unique_ptr<Estado> estado_;
};

}  // namespace tizaro
