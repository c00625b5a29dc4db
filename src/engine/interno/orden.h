#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/estructura.h"

namespace tizaro::motor {

// The order of an index. Stored values already sort as bytes, so it is a list of a row's bytes and of what each
// value weighs there.
class Orden {
 public:
  Orden(const PxEstructura& estructura, const PxIndice& campos);

  // Negative, 0 or positive. By the index's fields alone:
  int ComparaCampos(const char* una, const char* otra) const { return Compara(una, otra, pasosDeCampos_); }
  // and then by primary key:
  int ComparaFilas(const char* una, const char* otra) const { return Compara(una, otra, pasos_.size()); }

  // Rows whose prefixes differ compare as those do.
  using Prefijo = std::pair<uint64_t, uint64_t>;
  Prefijo PrefijoDe(const char* fila) const;

 private:
  struct Paso {
    size_t byte;
    const uint8_t* pesos;
    int Peso(const char* fila) const { return pesos[static_cast<uint8_t>(fila[byte])]; }
  };

  void Agrega(PxEstructura::Lugar lugar, bool alfabetico);

  int Compara(const char* una, const char* otra, size_t pasos) const {
    for (const Paso *paso = pasos_.data(), *fin = paso + pasos; paso != fin; ++paso) {
      if (una[paso->byte] == otra[paso->byte]) continue;
      if (const int diferencia = paso->Peso(una) - paso->Peso(otra)) return diferencia;
    }
    return 0;
  }

  std::vector<Paso> pasos_;
  size_t pasosDeCampos_;
};

}  // namespace tizaro::motor
