#include "engine/interno/indice.h"

#include <algorithm>

namespace tizaro::motor {

Indice::Indice(const Filas& filas, Orden orden, std::vector<IdFila> ids)
    : filas_(filas), orden_(std::move(orden)), cantidad_(ids.size()) {
  Ordena(ids);
  for (size_t desde = 0; desde < ids.size(); desde += kTramo)
    tramos_.emplace_back(ids.begin() + desde, ids.begin() + std::min(desde + kTramo, ids.size()));
}

void Indice::Ordena(std::vector<IdFila>& ids) const {
  const auto precede = [&](IdFila uno, IdFila otro) { return orden_.ComparaFilas(filas_[uno], filas_[otro]) < 0; };
  if (std::ranges::is_sorted(ids, precede)) return;

  // Most comparisons are settled by the prefixes, without visiting the rows.
  struct Entrada {
    Orden::Prefijo prefijo;
    IdFila id;
  };
  std::vector<Entrada> entradas;
  entradas.reserve(ids.size());
  for (const IdFila id : ids) entradas.push_back({orden_.PrefijoDe(filas_[id]), id});
  std::ranges::sort(entradas, [&](const Entrada& una, const Entrada& otra) {
    return una.prefijo != otra.prefijo ? una.prefijo < otra.prefijo : precede(una.id, otra.id);
  });
  std::ranges::transform(entradas, ids.begin(), &Entrada::id);
}

std::vector<IdFila> Indice::Ids() const {
  std::vector<IdFila> ids;
  ids.reserve(cantidad_);
  for (const auto& tramo : tramos_) ids.insert(ids.end(), tramo.begin(), tramo.end());
  return ids;
}

Indice::Posicion Indice::Anterior(Posicion posicion) const {
  if (posicion.lugar == 0) posicion.lugar = tramos_[--posicion.tramo].size();
  --posicion.lugar;
  return posicion;
}

Indice::Posicion Indice::Desde(auto esAnterior) const {
  const auto tramo = std::ranges::partition_point(tramos_, esAnterior, [](const auto& ids) { return ids.back(); });
  if (tramo == tramos_.end()) return Fin();
  const auto lugar = std::ranges::partition_point(*tramo, esAnterior);
  return {static_cast<uint32_t>(tramo - tramos_.begin()), static_cast<uint32_t>(lugar - tramo->begin())};
}

Indice::Posicion Indice::DesdeCampos(const char* fila) const {
  return Desde([&](IdFila id) { return orden_.ComparaCampos(filas_[id], fila) < 0; });
}

Indice::Posicion Indice::DesdeFila(const char* fila) const {
  return Desde([&](IdFila id) { return orden_.ComparaFilas(filas_[id], fila) < 0; });
}

size_t Indice::NumeroDe(Posicion posicion) const {
  size_t numero = posicion.lugar;
  for (uint32_t tramo = 0; tramo < posicion.tramo; ++tramo) numero += tramos_[tramo].size();
  return numero;
}

Indice::Posicion Indice::PosicionDe(size_t numero) const {
  uint32_t tramo = 0;
  while (numero >= tramos_[tramo].size()) numero -= tramos_[tramo++].size();
  return {tramo, static_cast<uint32_t>(numero)};
}

void Indice::Agrega(IdFila id) {
  if (cantidad_++ == 0) {
    tramos_.push_back({id});
    return;
  }
  Posicion posicion = DesdeFila(filas_[id]);
  if (posicion == Fin()) posicion = {posicion.tramo - 1, static_cast<uint32_t>(tramos_.back().size())};
  std::vector<IdFila>& tramo = tramos_[posicion.tramo];
  tramo.insert(tramo.begin() + posicion.lugar, id);
  if (tramo.size() < 2 * kTramo) return;

  std::vector<IdFila> segundaMitad(tramo.begin() + kTramo, tramo.end());
  tramo.resize(kTramo);
  tramos_.insert(tramos_.begin() + posicion.tramo + 1, std::move(segundaMitad));
}

void Indice::Quita(IdFila id) {
  const Posicion posicion = DesdeFila(filas_[id]);
  std::vector<IdFila>& tramo = tramos_[posicion.tramo];
  tramo.erase(tramo.begin() + posicion.lugar);
  if (tramo.empty()) tramos_.erase(tramos_.begin() + posicion.tramo);
  --cantidad_;
}

}  // namespace tizaro::motor
