/*
 * Holds a table's rows together with ordered indexes over them, and turns row replacements into
 * bytes and back. Carga builds the primary index, and IndicePor derives the others from it when
 * first asked. Reemplaza keeps the existing indexes in step with the rows. Anota and Aplica must
 * agree on one layout: a mark, a chunk with the key or the row, and after a row its memos.
 */
#include "engine/interno/tabla.h"

#include <algorithm>
#include <numeric>

#include "engine/interno/bytes.h"

namespace tizaro::motor {
namespace {

constexpr char kFilaPuesta = 'P';
constexpr char kFilaBorrada = 'B';

}  // namespace

bool Tabla::Carga(std::shared_ptr<Filas> filas) {
  Descarga();
  std::vector<IdFila> ids(filas->Cantidad());
  std::iota(ids.begin(), ids.end(), 0);
  const PxIndice& campos = estructura_.Indices().front();
  Indice primario(*filas, Orden(estructura_, campos), std::move(ids));

  ids = primario.Ids();
  // The index returns the ids in key order, so equal keys are neighbours and one pass finds them.
  // On a duplicate the table stays unloaded, since the earlier rows were dropped at the start.
  if (std::ranges::adjacent_find(ids, {}, [&](IdFila id) { return ClaveDe((*filas)[id]); }) != ids.end()) return false;
  // A pointer into the map is enough: std::map does not move its entries when IndicePor adds
  // others, so it holds until Descarga clears them.
  primario_ = &indices_.emplace(campos, std::move(primario)).first->second;
  filas_ = std::move(filas);
  return true;
}

void Tabla::Descarga() {
  ++version_;
  primario_ = nullptr;
  indices_.clear();
  filas_.reset();
}

const Indice& Tabla::IndicePor(const PxIndice& campos) {
  if (const auto indice = indices_.find(campos); indice != indices_.end()) return indice->second;
  return indices_.try_emplace(campos, *filas_, Orden(estructura_, campos), primario_->Ids()).first->second;
}

IdFila Tabla::Busca(const char* clave) const {
  const Indice::Posicion posicion = primario_->DesdeFila(clave);
  if (posicion == primario_->Fin()) return kNinguna;
  const IdFila id = (*primario_)[posicion];
  // The position found may belong to the next greater key. With keys 3 and 7, a search for 5 stops
  // at 7, and this comparison makes the answer kNinguna.
  return ClaveDe((*filas_)[id]) == ClaveDe(clave) ? id : kNinguna;
}

// Changes the indexes alone; the old row's bytes stay in filas_.
void Tabla::Reemplaza(IdFila antes, IdFila despues) {
  ++version_;
  for (auto& [campos, indice] : indices_) {
    if (antes != kNinguna) indice.Quita(antes);
    if (despues != kNinguna) indice.Agrega(despues);
  }
}

void Tabla::Anota(IdFila antes, IdFila despues, std::string& cambios) const {
  const Filas& filas = *filas_;
  // A deletion is noted when the old key disappears. Changing key 5 to 8 writes a deletion of 5
  // and the row 8; changing another field of row 5 writes just the row, which replaces the old one
  // by its key.
  if (antes != kNinguna && (despues == kNinguna || ClaveDe(filas[antes]) != ClaveDe(filas[despues]))) {
    cambios += kFilaBorrada;
    AgregaTrozo(cambios, ClaveDe(filas[antes]));
  }
  if (despues == kNinguna) return;
  cambios += kFilaPuesta;
  AgregaTrozo(cambios, {filas[despues], estructura_.LargoDeFila()});
  for (const std::string& memo : filas.MemosDe(despues)) AgregaTrozo(cambios, memo);
}

bool Tabla::Aplica(std::string_view cambios) {
  while (!cambios.empty()) {
    const char clase = cambios.front();
    cambios.remove_prefix(1);
    std::string_view bytes;
    if (!TomaTrozo(cambios, bytes)) return false;
    if (clase == kFilaBorrada && bytes.size() == estructura_.LargoDeClave()) {
      // If the key is not there, Busca gives kNinguna and no index changes.
      Reemplaza(Busca(bytes.data()), kNinguna);
      continue;
    }
    if (clase != kFilaPuesta || bytes.size() != estructura_.LargoDeFila()) return false;
    // The number of memos is not in the bytes: it comes from the structure, so writer and reader
    // must share it.
    Memos memos(estructura_.Memos().size());
    for (std::string& memo : memos) {
      std::string_view texto;
      if (!TomaTrozo(cambios, texto)) return false;
      memo = texto;
    }
    Reemplaza(Busca(bytes.data()), filas_->Agrega(bytes.data(), std::move(memos)));
  }
  return true;
}

}  // namespace tizaro::motor
