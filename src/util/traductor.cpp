/*
 * Spells an amount in Spanish by splitting its decimal text at the point: the whole part goes
 * through EnLetras and the decimals follow as a fraction. EnLetras takes off millions, then
 * thousands, and calls itself on the quotient and the remainder until MenosDeMil can finish. The
 * words bring their own leading blank, so the pieces join without separators.
 */
#include "util/traductor.h"

#include <cmath>

#include "util/nombres.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

constexpr int64_t kMil = 1000;
constexpr int64_t kMillon = kMil * kMil;

constexpr TablaDeNombres<1, 29> kHastaVeintinueve = {
    {" UNO",         " DOS",        " TRES",        " CUATRO",     " CINCO",      " SEIS",
     " SIETE",       " OCHO",       " NUEVE",       " DIEZ",       " ONCE",       " DOCE",
     " TRECE",       " CATORCE",    " QUINCE",      " DIECISEIS",  " DIECISIETE", " DIECIOCHO",
     " DIECINUEVE",  " VEINTE",     " VEINTIUNO",   " VEINTIDOS",  " VEINTITRES", " VEINTICUATRO",
     " VEINTICINCO", " VEINTISEIS", " VEINTISIETE", " VEINTIOCHO", " VEINTINUEVE"}};
constexpr TablaDeNombres<3, 9> kDecenas = {
    {" TREINTA", " CUARENTA", " CINCUENTA", " SESENTA", " SETENTA", " OCHENTA", " NOVENTA"}};
constexpr TablaDeNombres<1, 9> kCentenas = {{" CIENTO", " DOSCIENTOS", " TRESCIENTOS", " CUATROCIENTOS", " QUINIENTOS",
                                             " SEISCIENTOS", " SETECIENTOS", " OCHOCIENTOS", " NOVECIENTOS"}};

std::string MenosDeMil(int numero) {
  if (numero == 100) return " CIEN";
  // For 25 this reads index 25 / 100 = 0, below the table's first, so the tables must answer 0
  // with no words.
  const std::string centenas = kCentenas[numero / 100];
  const int resto = numero % 100;
  if (resto < 30) return centenas + kHastaVeintinueve[resto];
  // 45 gives " CUARENTA", " Y" and " CINCO"; 40 has no units and so no " Y".
  return centenas + kDecenas[resto / 10] + (resto % 10 > 0 ? " Y" : "") + kHastaVeintinueve[resto % 10];
}

// A count of thousands or millions says "UN" for a final "UNO".
std::string Apocopado(std::string palabras) {
  if (palabras.ends_with(" UNO")) palabras.pop_back();
  return palabras;
}

std::string EnLetras(int64_t numero) {
  if (numero < kMil) return MenosDeMil(static_cast<int>(numero));
  // 21000 has the quotient 21, whose " VEINTIUNO" is shortened to " VEINTIUN" before " MIL".
  if (numero < kMillon) return Apocopado(EnLetras(numero / kMil)) + " MIL" + EnLetras(numero % kMil);
  const int64_t millones = numero / kMillon;
  return Apocopado(EnLetras(millones)) + (millones == 1 ? " MILLON" : " MILLONES") + EnLetras(numero % kMillon);
}

}  // namespace

std::string Traductor(double importe, int decimales) {
  const std::vector<std::string> partes = Separa(StrReal(std::fabs(importe), 0, decimales), '.');
  std::string palabras = EnLetras(AEntero(partes.front()).value_or(0));
  // With 2 decimals the divisor is "1" and two zeros, as in "50/100".
  if (decimales > 0) palabras += " CON " + partes.back() + "/1" + Cadena(decimales, '0');
  return palabras;
}

}  // namespace tizaro
