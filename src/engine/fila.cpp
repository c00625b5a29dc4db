/*
 * Converts the fields of one row between raw bytes and C++ values, at the places its structure
 * gives. Numbers and dates go through Saca and Guarda, where Invierte handles the byte order. The
 * row keeps a pointer to the structure, which must outlive it. Memo texts stay out of the bytes
 * and wait in memos_ for a cursor to write them.
 */
#include "engine/fila.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <cstring>

// A stored number is big-endian with its top bit inverted (every bit, for a negative double), so that values sort as
// bytes. All zeros is a blank.

namespace tizaro {
namespace {

namespace chrono = std::chrono;

template <class T>
constexpr T kBitAlto = T{1} << (8 * sizeof(T) - 1);

// Days count from 1 January of year 1, which is day 1.
constexpr chrono::sys_days kDiaCero = chrono::year(0) / chrono::December / 31;
constexpr int kUltimoDia = (chrono::sys_days(chrono::year(9999) / chrono::December / 31) - kDiaCero).count();

template <class T>
T Invierte(T valor) {
  if constexpr (std::endian::native == std::endian::big) return valor;
  // Swapping as 64 bits leaves a narrower value at the top, and the shift brings it down: 0x1234
  // becomes 0x3412 after moving 48 bits.
  return __builtin_bswap64(valor) >> (64 - 8 * sizeof(T));
}

template <class T>
T Saca(const std::string& bytes, PxEstructura::Lugar lugar) {
  assert(lugar.ancho == sizeof(T) && lugar.tipo != PxTipo::Texto);
  T valor;
  std::memcpy(&valor, bytes.data() + lugar.inicio, sizeof valor);
  return Invierte(valor);
}

template <class T>
void Guarda(std::string& bytes, PxEstructura::Lugar lugar, T valor) {
  assert(lugar.ancho == sizeof(T) && lugar.tipo != PxTipo::Texto);
  valor = Invierte(valor);
  std::memcpy(bytes.data() + lugar.inicio, &valor, sizeof valor);
}

}  // namespace

PxFila::PxFila(const PxEstructura& estructura) : estructura_(&estructura), bytes_(estructura.LargoDeFila(), '\0') {}

int PxFila::Entero(int campo) const {
  const PxEstructura::Lugar lugar = estructura_->LugarDe(campo);
  const auto guardado = Saca<uint16_t>(bytes_, lugar);
  const uint16_t palabra = guardado ^ kBitAlto<uint16_t>;
  if (lugar.tipo == PxTipo::Palabra) return palabra;
  // 0x8005 reads as 5 and 0x7FFF as -1. A blank would come out as -32768 and is turned into 0, so
  // a stored -32768 also reads back as 0.
  return guardado == 0 ? 0 : static_cast<int16_t>(palabra);
}

void PxFila::PonEntero(int campo, int valor) {
  Guarda<uint16_t>(bytes_, estructura_->LugarDe(campo), valor ^ kBitAlto<uint16_t>);
}

double PxFila::Numero(int campo) const {
  const auto guardado = Saca<uint64_t>(bytes_, estructura_->LugarDe(campo));
  if (guardado == 0) return 0;
  // A set top bit marks a value that is not negative. Flipping every bit of the others makes -2
  // sort before -1.
  return std::bit_cast<double>(guardado & kBitAlto<uint64_t> ? guardado ^ kBitAlto<uint64_t> : ~guardado);
}

void PxFila::PonNumero(int campo, double valor) {
  // A negative zero is stored as zero, or they would be two keys.
  const auto bits = std::bit_cast<uint64_t>(valor);
  Guarda(bytes_, estructura_->LugarDe(campo), valor < 0 ? ~bits : bits | kBitAlto<uint64_t>);
}

int PxFila::Fecha(int campo) const {
  const auto dia = static_cast<int32_t>(Saca<uint32_t>(bytes_, estructura_->LugarDe(campo)) ^ kBitAlto<uint32_t>);
  // A blank becomes the lowest int32_t and so answers 0.
  if (dia < 1 || dia > kUltimoDia) return 0;
  const chrono::year_month_day fecha = kDiaCero + chrono::days(dia);
  return int{fecha.year()} * 10000 + unsigned{fecha.month()} * 100 + unsigned{fecha.day()};
}

void PxFila::PonFecha(int campo, int fecha) {
  const chrono::year_month_day civil = chrono::year(fecha / 10000) / (fecha / 100 % 100) / (fecha % 100);
  // 20230230 is within the limits but is no real day, so it is stored as a blank.
  const bool valida = fecha >= 1'01'01 && fecha <= 9999'12'31 && civil.ok();
  const uint32_t guardado = valida ? (chrono::sys_days(civil) - kDiaCero).count() ^ kBitAlto<uint32_t> : 0;
  Guarda(bytes_, estructura_->LugarDe(campo), guardado);
}

std::string_view PxFila::Texto(int campo) const {
  const PxEstructura::Lugar lugar = estructura_->LugarDe(campo);
  assert(lugar.tipo == PxTipo::Texto);
  const std::string_view texto(bytes_.data() + lugar.inicio, lugar.ancho);
  // A text that fills its field has no zero: find gives npos and the whole width is taken. The
  // view points into the row and changes with it.
  return texto.substr(0, texto.find('\0'));
}

void PxFila::PonTexto(int campo, std::string_view texto) {
  const PxEstructura::Lugar lugar = estructura_->LugarDe(campo);
  assert(lugar.tipo == PxTipo::Texto);
  texto = texto.substr(0, std::min<size_t>(texto.find('\0'), lugar.ancho));
  char* const inicio = bytes_.data() + lugar.inicio;
  // The rest is zeroed so that nothing of a longer old text stays and equal texts have equal
  // bytes.
  std::fill(std::copy(texto.begin(), texto.end(), inicio), inicio + lugar.ancho, '\0');
}

void PxFila::PonMemo(int campo, std::string_view texto) {
  assert(estructura_->LugarDe(campo).tipo == PxTipo::Memo);
  memos_[campo] = texto.substr(0, kLargoMaximoDeMemo);
}

void PxFila::Limpia() {
  std::ranges::fill(bytes_, '\0');
  memos_.clear();
}

}  // namespace tizaro
