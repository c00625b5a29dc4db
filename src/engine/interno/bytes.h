// Numbers and texts in the bytes of the engine's files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/rutas.h"

namespace tizaro::motor {

// A file whose contents cannot be used.
class ErrorDeDatos : public ErrorFatal {
 public:
  ErrorDeDatos(const Ruta& ruta, const std::string& causa)
      : ErrorFatal("Error en el archivo " + TextoDeRuta(ruta) + ": " + causa) {}
};

// The little-endian number of `ancho` bytes at a position that the caller has checked.
inline uint32_t NumeroEn(std::string_view bytes, size_t posicion, size_t ancho) {
  uint32_t numero = 0;
  while (ancho-- > 0) numero = numero << 8 | static_cast<uint8_t>(bytes[posicion + ancho]);
  return numero;
}

inline void AgregaNumero(std::string& bytes, uint32_t numero) {
  for (int bits = 0; bits < 32; bits += 8) bytes += static_cast<char>(numero >> bits);
}

// A piece is a four-byte length and that many bytes.
inline void AgregaTrozo(std::string& bytes, std::string_view trozo) {
  AgregaNumero(bytes, trozo.size());
  bytes += trozo;
}

// Takes the first piece off `bytes`. False when they hold no whole one.
inline bool TomaTrozo(std::string_view& bytes, std::string_view& trozo) {
  if (bytes.size() < 4 || bytes.size() - 4 < NumeroEn(bytes, 0, 4)) return false;
  trozo = bytes.substr(4, NumeroEn(bytes, 0, 4));
  bytes.remove_prefix(4 + trozo.size());
  return true;
}

constexpr size_t RedondeaA(size_t multiplo, size_t largo) { return (largo + multiplo - 1) / multiplo * multiplo; }

}  // namespace tizaro::motor
