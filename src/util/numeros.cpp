/*
 * Rounds, formats and parses numbers, with one rounding routine behind all the output. Unidades
 * turns a value into a whole count of its last decimal; FRd divides that count back, isCero tests
 * it, and PuntoFijo writes its digits and puts the mark in. Using and StrReal only add grouping
 * and alignment to that text. Reading goes through ANumero, which takes the whole text or nothing.
 */
#include "util/numeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tizaro {
namespace {

constexpr int kDigitosSignificativos = 15;
constexpr std::array<double, kDigitosSignificativos + 1> kPotencias = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Rounds on the decimal digits themselves: slow, but right at a tie.
double UnidadesPorDigitos(double magnitud, int decimales) {
  std::array<char, 32> texto{};  // d.dddddddddddddde+dd
  // The end passed here keeps the last element out of reach, so the text stays zero-terminated for
  // the view below.
  std::to_chars(texto.data(), &texto.back(), magnitud, std::chars_format::scientific, kDigitosSignificativos - 1);
  const std::string_view cientifico = texto.data();
  const size_t letraE = cientifico.find('e');
  int64_t mantisa = 0;
  for (const char digito : cientifico.substr(0, letraE))
    if (digito != '.') mantisa = mantisa * 10 + (digito - '0');
  const int exponente = static_cast<int>(AEntero(cientifico.substr(letraE + 1)).value());
  // For 1.005 at two decimals the mantissa is 100500000000000 and 12 digits are left over; adding
  // half of 10^12 and dividing gives 101. The caller sends only near ties, which scale to about
  // 0.5 or more, so at most 15 digits are left over and the table of powers suffices.
  const int sobran = kDigitosSignificativos - 1 - exponente - decimales;
  if (sobran <= 0) return static_cast<double>(mantisa) * std::pow(10.0, -sobran);
  const auto divisor = static_cast<int64_t>(kPotencias.at(sobran));
  const int64_t unidades = (mantisa + divisor / 2) / divisor;
  return static_cast<double>(unidades);
}

// The size of a number as a whole count of its last decimal: 1.005 at two decimals is 101.
double Unidades(double numero, int decimales) {
  constexpr double kErrorRelativo = 1e-14;  // more than the reduction to 15 digits can move a value
  const double escalado = std::fabs(numero) * kPotencias.at(decimales);
  if (!std::isfinite(escalado)) return escalado;
  const double entero = std::floor(escalado);
  const double sobreLaMitad = escalado - entero - 0.5;
  // 1.005 * 100 comes out just under 100.5, and the plain comparison would round it down to 100.
  // Anything this close to a tie is decided on its decimal digits instead.
  if (std::fabs(sobreLaMitad) <= escalado * kErrorRelativo) return UnidadesPorDigitos(std::fabs(numero), decimales);
  return sobreLaMitad > 0 ? entero + 1 : entero;
}

std::string Digitos(double unidades) {
  constexpr double kMayorEntero = 1e18;
  // Larger counts could overflow int64_t, so they are written straight from the double.
  if (unidades < kMayorEntero) return std::to_string(static_cast<int64_t>(unidades));
  std::array<char, std::numeric_limits<double>::max_exponent10 + 2> texto{};
  return {texto.data(), std::to_chars(texto.data(), &texto.back(), unidades, std::chars_format::fixed, 0).ptr};
}

// Sign, digits and decimal mark, without padding.
std::string PuntoFijo(double numero, int decimales, char marca) {
  const double unidades = Unidades(numero, decimales);
  std::string texto = Digitos(unidades);
  // Keeps one digit before the mark: 5 units at two decimals become "005" and then "0,05".
  if (Largo(texto) <= decimales) texto.insert(0, decimales + 1 - texto.size(), '0');
  if (decimales > 0) texto.insert(texto.end() - decimales, marca);
  // Tests the rounded count as well, so that -0.001 at two decimals has no minus sign.
  if (numero < 0 && unidades > 0) texto.insert(texto.begin(), '-');
  return texto;
}

template <class Numero>
std::optional<Numero> ANumero(std::string_view texto) {
  texto.remove_prefix(std::min(texto.find_first_not_of(' '), texto.size()));
  // from_chars refuses a plus sign, so it is dropped here, except in "+-5", which must not pass as
  // -5.
  if (texto.starts_with('+') && !texto.starts_with("+-")) texto.remove_prefix(1);
  Numero numero{};
  const char* const fin = texto.data() + texto.size();
  const auto [leido, error] = std::from_chars(texto.data(), fin, numero);
  // from_chars also reads "inf" and "nan" as reals; the last test turns them away.
  if (error != std::errc() || leido != fin || !std::isfinite(numero)) return std::nullopt;
  return numero;
}

}  // namespace

double FRd(double importe, int decimales) {
  const double magnitud = Unidades(importe, decimales) / kPotencias[decimales];
  return importe < 0 && magnitud > 0 ? -magnitud : magnitud;
}

bool isCero(double importe) { return Unidades(importe, 6) == 0; }

Cifra Using(double numero, int largo, int decimales) {
  constexpr int kGrupo = 3;
  std::string texto = PuntoFijo(numero, decimales, ',');
  const int primerDigito = texto.front() == '-' ? 1 : 0;
  const int finDeEnteros = Largo(texto) - (decimales > 0 ? decimales + 1 : 0);
  const int puntos = (finDeEnteros - primerDigito - 1) / kGrupo;
  // The points go in all together or not at all. Working from right to left keeps `finDeEnteros`
  // valid, since each insertion lies before the earlier ones: "1234,50" gets its point at 4 - 3 =
  // 1.
  if (Largo(texto) + puntos <= largo)
    for (int grupo = 1; grupo <= puntos; ++grupo) texto.insert(texto.begin() + (finDeEnteros - grupo * kGrupo), '.');
  return Cifra(UsingD(texto, largo));
}

Cifra Using0(double numero, int largo, int decimales) {
  return isCero(numero) ? Cifra(Spc(largo)) : Using(numero, largo, decimales);
}

double UsingToReal(std::string_view texto) {
  std::string real(texto);
  // The points must go before the comma becomes one, or the decimal mark would be erased too.
  std::erase(real, '.');
  std::ranges::replace(real, ',', '.');
  return AReal(real).value_or(0);
}

Cifra StrReal(double numero, int largo, int decimales) {
  return Cifra(UsingD(PuntoFijo(numero, decimales, '.'), largo));
}

std::optional<int64_t> AEntero(std::string_view texto) { return ANumero<int64_t>(texto); }

std::optional<double> AReal(std::string_view texto) { return ANumero<double>(texto); }

}  // namespace tizaro
