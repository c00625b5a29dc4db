/*
 * Turns values into the bytes of the data files and back. The reader's operations pass through
 * Toma, which consumes the input and notes a shortage, while the writer appends to one string.
 * Numbers go through Numero, lowest byte first; 6-byte reals are first packed into, or unpacked
 * from, the low 48 bits of an integer.
 */
#include "util/bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kTextoMasLargo = 255;

// A 6-byte real is an exponent byte (0 for the value 0), 39 bits of mantissa behind an implied 1, and the sign.
constexpr int kBytesDeReal = 6;
constexpr int kBitsDeMantisa = 39;
constexpr int kSesgo = 129;
constexpr int kMayorExponente = 255;
constexpr uint64_t kUnoImplicito = uint64_t{1} << kBitsDeMantisa;
constexpr uint64_t kSigno = uint64_t{1} << 47;

uint64_t AReal48(double valor) {
  if (valor == 0 || std::isnan(valor)) return 0;
  const uint64_t signo = valor < 0 ? kSigno : 0;
  // The 47 bits below the sign all set: the largest magnitude, used for infinity and for values
  // too large to fit.
  const uint64_t elMayor = signo | (kSigno - 1);
  if (std::isinf(valor)) return elMayor;
  int exponente = std::ilogb(valor);
  // Scales the value so that its leading 1 lands on bit 39. For 1.0 the exponent is 0 and the
  // mantissa 2^39, which stores as exponent byte 129 and no mantissa bits.
  auto mantisa = static_cast<uint64_t>(std::llround(std::scalbn(std::fabs(valor), kBitsDeMantisa - exponente)));
  // Rounding can carry up to 2^40, one bit too many; halving it and raising the exponent keeps the
  // value.
  if (mantisa == 2 * kUnoImplicito) {
    mantisa /= 2;
    ++exponente;
  }
  if (exponente + kSesgo < 1) return 0;
  if (exponente + kSesgo > kMayorExponente) return elMayor;
  return signo | (mantisa - kUnoImplicito) << 8 | static_cast<uint64_t>(exponente + kSesgo);
}

double DeReal48(uint64_t real) {
  const auto exponente = static_cast<int>(real & 0xFF);
  if (exponente == 0) return 0;
  const auto mantisa = static_cast<double>((real & ~kSigno) >> 8 | kUnoImplicito);
  const double magnitud = std::scalbn(mantisa, exponente - kSesgo - kBitsDeMantisa);
  return real & kSigno ? -magnitud : magnitud;
}

// A 6-byte real holds 11 digits. Where a number that short gives the same bytes it is the one that was typed, and
// calculating with it, not with 33.3299999999872, keeps ties where the office expects them.
double ComoSeEscribio(uint64_t real) {
  constexpr int kDigitos = 11;
  const double exacto = DeReal48(real);
  std::array<char, 32> texto{};
  // Ten decimals in scientific form make 11 digits: 33.3299999999872 becomes 3.3330000000e+01,
  // read back as 33.33.
  const auto fin = std::to_chars(texto.data(), &texto.back(), exacto, std::chars_format::scientific, kDigitos - 1);
  double corto = 0;
  std::from_chars(texto.data(), fin.ptr, corto);
  return AReal48(corto) == real ? corto : exacto;
}

}  // namespace

std::string_view LectorDeBytes::Toma(int largo) {
  const std::string_view tomados = resto_.substr(0, largo);
  resto_.remove_prefix(tomados.size());
  // The caller still gets what was left; in Numero the missing high bytes then count as zero.
  if (Largo(tomados) < largo) faltaron_ = true;
  return tomados;
}

uint64_t LectorDeBytes::Numero(int largo) {
  uint64_t numero = 0;
  for (int desplazamiento = 0; const char byte : Toma(largo)) {
    numero |= uint64_t{static_cast<uint8_t>(byte)} << desplazamiento;
    desplazamiento += 8;
  }
  return numero;
}

double LectorDeBytes::Real48() { return ComoSeEscribio(Numero(kBytesDeReal)); }

double LectorDeBytes::Double() { return std::bit_cast<double>(Numero(sizeof(double))); }

std::string LectorDeBytes::Texto(int maximo) {
  const int largo = Byte();
  // Takes the full room whatever the length byte says, so the next field starts in the right
  // place.
  return Corta(Toma(maximo), largo);
}

std::string LectorDeBytes::TextoJusto() { return std::string(Toma(Byte())); }

void EscritorDeBytes::Numero(uint64_t valor, int largo) {
  // Keeps only the low bytes, so a negative number is stored in two's complement: -2 in two bytes
  // is FE FF.
  for (; largo > 0; --largo, valor >>= 8) bytes_ += static_cast<char>(valor & 0xFF);
}

void EscritorDeBytes::Real48(double valor) { Numero(AReal48(valor), kBytesDeReal); }

void EscritorDeBytes::Double(double valor) { Numero(std::bit_cast<uint64_t>(valor), sizeof(double)); }

void EscritorDeBytes::Texto(std::string_view texto, int maximo) {
  texto = texto.substr(0, maximo);
  TextoJusto(texto);
  // Pads with zeros to a fixed size: "ABC" with room for 10 takes a length byte, 3 characters and
  // 7 zeros.
  Relleno(maximo - Largo(texto));
}

void EscritorDeBytes::TextoJusto(std::string_view texto) {
  texto = texto.substr(0, kTextoMasLargo);
  Byte(texto.size());
  bytes_ += texto;
}

}  // namespace tizaro
