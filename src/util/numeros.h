// Rounding, writing and reading numbers. Everything here rounds alike: the value is reduced to 15 significant digits,
// so that 1.005 is the tie it looks like, and a tie goes away from zero. There is no negative zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "util/texto.h"

namespace tizaro {

// Rounded to 0..15 decimals. Every amount goes through here before it is stored or compared.
double FRd(double importe, int decimales);
// Zero at six decimals.
bool isCero(double importe);

// "1.234,50", right-aligned in `largo` columns. A figure too wide first loses its thousands points, and if that is not
// enough it comes out whole, wider than asked.
Cifra Using(double numero, int largo, int decimales);
// The same, with blanks for zero.
Cifra Using0(double numero, int largo, int decimales);
// Reads what Using wrote; 0 when it is not a number.
double UsingToReal(std::string_view texto);

// "1234.50", right-aligned in at least `largo` columns: how reals are typed, and how percentages and exports show them.
Cifra StrReal(double numero, int largo, int decimales);

// A typed number: leading blanks, a sign and digits, and for a real a "." and an exponent. Nothing may follow it.
std::optional<int64_t> AEntero(std::string_view texto);
std::optional<double> AReal(std::string_view texto);

}  // namespace tizaro
