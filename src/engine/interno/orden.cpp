#include "engine/interno/orden.h"

#include <string_view>

#include "platform/cp437.h"

namespace tizaro::motor {
namespace {

using Pesos = std::array<uint8_t, 256>;

constexpr Pesos PesosDe(auto peso) {
  Pesos pesos = {};
  for (int byte = 0; byte < 256; ++byte) pesos[byte] = peso(byte);
  return pesos;
}

constexpr int PesoAlfabetico(int byte) {
  constexpr std::string_view kConAcento = "áàâäåÄÅéèêëÉíìîïóòôöÖúùûüÜÿçÇ"_cp;
  constexpr std::string_view kSinAcento = "AAAAAAAEEEEEIIIIOOOOOUUUUUYCC";
  static_assert(kConAcento.size() == kSinAcento.size());

  const char letra = static_cast<char>(byte);
  if (letra == U'ñ'_cp || letra == U'Ñ'_cp) return 'N' + 1;
  for (size_t lugar = 0; lugar < kConAcento.size(); ++lugar)
    if (kConAcento[lugar] == letra) byte = kSinAcento[lugar];
  if (byte >= 'a' && byte <= 'z') byte += 'A' - 'a';
  // What follows N moves one place up, into the room left by the lower case.
  return byte > 'N' && byte < 'a' ? byte + 1 : byte;
}

constexpr Pesos kTalCual = PesosDe([](int byte) { return byte; });
constexpr Pesos kSinSigno = PesosDe([](int byte) { return byte ^ 0x80; });
constexpr Pesos kAlfabeticos = PesosDe(PesoAlfabetico);

}  // namespace

Orden::Orden(const PxEstructura& estructura, const PxIndice& campos) {
  const PxIndice& primario = estructura.Indices().front();
  const bool secundario = campos != primario;
  for (const int campo : campos) Agrega(estructura.LugarDe(campo), secundario);
  pasosDeCampos_ = pasos_.size();
  if (secundario)
    for (const int campo : primario) Agrega(estructura.LugarDe(campo), false);
}

void Orden::Agrega(PxEstructura::Lugar lugar, bool alfabetico) {
  const Pesos& pesos = alfabetico && lugar.tipo == PxTipo::Texto ? kAlfabeticos : kTalCual;
  pasos_.push_back({lugar.inicio, lugar.tipo == PxTipo::Palabra ? kSinSigno.data() : pesos.data()});
  for (size_t byte = 1; byte < lugar.ancho; ++byte) pasos_.push_back({lugar.inicio + byte, pesos.data()});
}

Orden::Prefijo Orden::PrefijoDe(const char* fila) const {
  Prefijo prefijo;
  for (size_t paso = 0; paso < sizeof prefijo && paso < pasos_.size(); ++paso) {
    uint64_t& mitad = paso < sizeof prefijo.first ? prefijo.first : prefijo.second;
    mitad = mitad << 8 | pasos_[paso].Peso(fila);
  }
  return prefijo;
}

}  // namespace tizaro::motor
