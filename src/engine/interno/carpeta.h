#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/interno/paradox.h"
#include "engine/interno/tabla.h"
#include "platform/rutas.h"

namespace tizaro::motor {

// The table files of an installation. The caller holds the locks.
class Carpeta {
 public:
  explicit Carpeta(const Ruta& raiz) : raiz_(std::filesystem::absolute(raiz)) {}

  const Ruta& Raiz() const { return raiz_; }
  bool Existe(std::string_view tabla) const;
  void Crea(const PxEstructura& estructura) const;

  PxEstructura EstructuraDe(const std::string& tabla) const;
  void Carga(Tabla& tabla) const;

  // Writes new files for a table beside its own, durably, and adds the names of those that they are to replace.
  void Prepara(const Tabla& tabla, std::vector<std::string>& archivos) const;
  // Puts in place those that are not there yet, durably.
  void Reemplaza(const std::vector<std::string>& archivos) const;
  void Descarta(const std::vector<std::string>& archivos) const;

 private:
  Ruta RutaDe(std::string_view archivo) const { return RutaReal(archivo, raiz_); }
  Ruta RutaNuevaDe(std::string_view archivo) const { return RutaDe(archivo) += ".new"; }
  Leido Lee(const std::string& archivo) const;

  Ruta raiz_;
};

}  // namespace tizaro::motor
