// The school's short catalogues of vaccines and requirements, numbered 1 to 10, which are edited as a whole.
#pragma once

#include <vector>

#include "tables/renglones.h"
#include "tables/tabla.h"
#include "ui/mensajes.h"
#include "util/texto.h"

namespace tizaro {

// Row n holds number n, from 1; row 0 is unused. A number without an entry has an empty one.
template <class R>
std::vector<R> LeeCatalogo(Tabla<R>& tabla, int cantidad, R vacio = {}) {
  std::vector<R> filas(cantidad + 1, vacio);
  for (int numero = 1; numero <= cantidad; ++numero) filas[numero].Numero = numero;
  for (const R& fila : tabla.Todos())
    if (fila.Numero >= 1 && fila.Numero <= cantidad) filas[fila.Numero] = fila;
  return filas;
}

// An entry whose description was cleared is removed; the students' rows that refer to it are left alone.
template <class R>
bool GrabaCatalogo(Tabla<R>& tabla, const std::vector<R>& filas) {
  const Ventana aviso = ShowActual();
  return GrabaRenglones<R>(
      tabla, static_cast<int>(filas.size()) - 1, [&](int n) { return filas[n]; },
      [&](int n) { return !Trim(filas[n].Descripcion).empty(); });
}

// Whether the catalogue holds this number.
template <class R>
bool EnCatalogo(const std::vector<R>& filas, int numero) {
  return numero >= 1 && numero < static_cast<int>(filas.size()) && !Trim(filas[numero].Descripcion).empty();
}

}  // namespace tizaro
