// Lists that the user edits in memory and that are written back when the user leaves them.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/base_de_datos.h"
#include "tables/base.h"
#include "tables/tabla.h"

namespace tizaro {

// What one line of such a list does to the table.
template <class R>
struct Cambio {
  std::optional<R> viejo;  // the stored row that the line was read from, which goes
  std::optional<R> nuevo;  // what the line stores now; nothing when it was cleared
};

// Writes all the changes or none. Every row that goes is removed first, so that a line may take a key that another line
// has just left. False, with the table as it was, when a write was refused. `inserta` may change the row, for instance
// to find it a free key.
template <class R>
bool GrabaCambios(Tabla<R>& tabla, std::span<const Cambio<R>> cambios,
                  const std::function<bool(R&)>& inserta = nullptr) {
  Transaccion transaccion(*Db);
  for (const Cambio<R>& cambio : cambios)
    if (cambio.viejo && !tabla.Borra(*cambio.viejo)) return false;
  for (const Cambio<R>& cambio : cambios) {
    if (!cambio.nuevo) continue;
    R fila = *cambio.nuevo;
    if (!(inserta ? inserta(fila) : tabla.Graba(fila))) return false;
  }
  transaccion.Commit();
  return true;
}

}  // namespace tizaro
