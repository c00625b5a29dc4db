// A page of numbered lines stored under one key: line n is the row whose number is n. The year's subjects, the years
// of a school year and a student's marks of one year are each such a page.
#pragma once

#include <functional>

#include "tables/base.h"
#include "tables/tabla.h"

namespace tizaro {

// Makes the table hold exactly the lines of the page that count: each of lines 1 to `lineas` is inserted, rewritten
// or deleted. `fila(n)` is line n as a row, key included; `cuenta(n)` says whether it is to be stored. The whole page
// is saved, or nothing is (false).
template <class R>
bool GrabaRenglones(Tabla<R>& tabla, int lineas, const std::function<R(int n)>& fila,
                    const std::function<bool(int n)>& cuenta) {
  Transaccion transaccion(*Db);
  for (int n = 1; n <= lineas; ++n) {
    const R nueva = fila(n);
    R guardada = nueva;
    const bool existe = tabla.Relee(guardada);
    const bool ok = cuenta(n) ? (existe ? tabla.Refo(nueva) : tabla.Graba(nueva)) : (!existe || tabla.Borra(nueva));
    if (!ok) return false;
  }
  transaccion.Commit();
  return true;
}

}  // namespace tizaro
