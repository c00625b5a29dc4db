// Tables whose rows are numbered as they are inserted.
#pragma once

#include "tables/base.h"
#include "tables/tabla.h"

namespace tizaro {

// Inserts the record under the number after the table's highest. No other workstation writes during a transaction, so
// two of them never take the same one.
template <class R>
bool GrabaNumerado(Tabla<R>& tabla, R& registro, int R::*numero) {
  Transaccion transaccion(*Db);
  const std::optional<R> ultimo = tabla.Ultimo();
  registro.*numero = ultimo ? *ultimo.*numero + 1 : 1;
  if (!tabla.Graba(registro)) return false;
  transaccion.Commit();
  return true;
}

}  // namespace tizaro
