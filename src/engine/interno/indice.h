#pragma once

#include <vector>

#include "engine/interno/filas.h"
#include "engine/interno/orden.h"

namespace tizaro::motor {

// The ids of a table's rows in one order, kept in short runs so that an insert moves few of them.
class Indice {
 public:
  // Valid until the index changes.
  struct Posicion {
    uint32_t tramo = 0;
    uint32_t lugar = 0;
    bool operator==(const Posicion&) const = default;
  };

  Indice(const Filas& filas, Orden orden, std::vector<IdFila> ids);

  const Orden& Criterio() const { return orden_; }
  size_t Cantidad() const { return cantidad_; }
  std::vector<IdFila> Ids() const;

  static Posicion Inicio() { return {}; }
  Posicion Fin() const { return {static_cast<uint32_t>(tramos_.size()), 0}; }
  IdFila operator[](Posicion posicion) const { return tramos_[posicion.tramo][posicion.lugar]; }
  Posicion Anterior(Posicion posicion) const;
  Posicion Siguiente(Posicion posicion) const {
    const std::vector<IdFila>& tramo = tramos_[posicion.tramo];
    // A walk jumps all over memory: ask now for a row that it will reach soon.
    if (posicion.lugar + kAnticipo < tramo.size()) __builtin_prefetch(filas_[tramo[posicion.lugar + kAnticipo]]);
    return ++posicion.lugar < tramo.size() ? posicion : Posicion{posicion.tramo + 1, 0};
  }

  // The first row that is not before this one, by the index's fields alone or with the primary key too.
  Posicion DesdeCampos(const char* fila) const;
  Posicion DesdeFila(const char* fila) const;

  size_t NumeroDe(Posicion posicion) const;  // from 0
  Posicion PosicionDe(size_t numero) const;

  void Agrega(IdFila id);
  void Quita(IdFila id);

 private:
  static constexpr size_t kTramo = 512;  // a run is split at twice this
  static constexpr size_t kAnticipo = 8;

  void Ordena(std::vector<IdFila>& ids) const;
  Posicion Desde(auto esAnterior) const;

  const Filas& filas_;
  Orden orden_;
  std::vector<std::vector<IdFila>> tramos_;  // none is empty
  size_t cantidad_;
};

}  // namespace tizaro::motor
