#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/estructura.h"
#include "engine/interno/filas.h"
#include "engine/interno/indice.h"

namespace tizaro::motor {

// A table in this workstation's memory: its rows and the indexes used so far. It knows nothing of files.
class Tabla {
 public:
  // `nombre` is the one under which the journal and the locks know it.
  Tabla(std::string nombre, PxEstructura estructura) : nombre_(std::move(nombre)), estructura_(std::move(estructura)) {}

  const std::string& Nombre() const { return nombre_; }
  const PxEstructura& Estructura() const { return estructura_; }
  // Changes whenever positions in its indexes stop being valid. Never 0.
  uint64_t Version() const { return version_; }

  bool Cargada() const { return filas_ != nullptr; }
  // Takes rows in any order. False, and not loaded, when two have the same key.
  bool Carga(std::shared_ptr<Filas> filas);
  void Descarga();

  // The rest needs it loaded.
  const std::shared_ptr<Filas>& Almacen() const { return filas_; }
  const Indice& Primario() const { return *primario_; }
  const Indice& IndicePor(const PxIndice& campos);

  std::string_view ClaveDe(const char* fila) const { return {fila, estructura_.LargoDeClave()}; }
  // The row with the primary key that these bytes start with, or kNinguna.
  IdFila Busca(const char* clave) const;
  // Either may be kNinguna.
  void Reemplaza(IdFila antes, IdFila despues);

  // A replacement as the journal keeps it, and the way back. False when they were not written for this structure.
  void Anota(IdFila antes, IdFila despues, std::string& cambios) const;
  bool Aplica(std::string_view cambios);

 private:
  std::string nombre_;
  PxEstructura estructura_;
  uint64_t version_ = 1;
  std::shared_ptr<Filas> filas_;  // cursors keep the one that they last used
  std::map<PxIndice, Indice> indices_;
  const Indice* primario_ = nullptr;
};

}  // namespace tizaro::motor
