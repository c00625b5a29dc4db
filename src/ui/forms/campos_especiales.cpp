/*
 * Converts between the typed form of fee, receipt and cheque numbers and the values stored for
 * them. GetStr builds the text to edit from the stored value, and PutStr takes it apart, checks
 * the pieces and stores them only when all pass.
 */
#include "ui/forms/campos_especiales.h"

#include <algorithm>

#include "platform/cp437.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kNumerosPorSucursal = 100'000'000;

// Where the postal code lies in a cheque's code line.
constexpr int kComienzoDelCPostal = 6;
constexpr int kLargoDelCPostal = 4;

}  // namespace

std::string TCuota::GetStr() const { return CuotaStr(valor_); }

bool TCuota::PutStr(std::string& texto) {
  if (const auto cuota = ACuota(texto)) {
    valor_ = *cuota;
    return true;
  }
  // A valid number without its year is still refused, but texto comes back completed: "3" becomes
  // "3/" with ErrPos at 2, ready for the year.
  if (const auto numero = AEntero(texto); numero && *numero >= 0 && *numero <= kMaxNroCuota) {
    texto += '/';
    ErrPos = Largo(texto);
  }
  return false;
}

std::string TNCInt::GetStr() const {
  return FormatStr("%d-%d", valor_.Get64() / kNumerosPorSucursal, valor_.Get64() % kNumerosPorSucursal);
}

void TNCInt::Show() {
  Dibuja(FormatStr("%04d-%08d", valor_.Get64() / kNumerosPorSucursal, valor_.Get64() % kNumerosPorSucursal));
}

bool TNCInt::PutStr(std::string& texto) {
  const size_t guion = texto.find('-');
  const bool conGuion = guion != std::string::npos;
  // Text that cannot be read becomes -1, which the range checks below refuse. Without a hyphen, or
  // with nothing before it, the branch is 0.
  const int64_t numero = AEntero(conGuion ? texto.substr(guion + 1) : texto).value_or(-1);
  const int64_t sucursal = conGuion && guion > 0 ? AEntero(texto.substr(0, guion)).value_or(-1) : 0;
  if (numero < (permiteCero_ ? 0 : 1) || numero >= kNumerosPorSucursal) return false;
  if (sucursal < 0 || sucursal > ultimaSucursal_) return false;
  // "3-45" is stored as 300000045, which GetStr divides back into 3 and 45.
  valor_.Put(sucursal * kNumerosPorSucursal + numero);
  return true;
}

std::string TinValor::GetStr() const {
  if (valor_.Numero == 0) return "0";
  // Zeros on the left restore the 14 digits that the stored number may have lost, so the postal
  // code goes in at the right place.
  return StrLCero(valor_.Numero, Len - kLargoDelCPostal)
      .insert(kComienzoDelCPostal, StrLCero(valor_.CPostal, kLargoDelCPostal));
}

bool TinValor::PutStr(std::string& texto) {
  std::erase(texto, ' ');
  if (Largo(texto) != Len || !std::ranges::all_of(texto, EsDigito)) {
    Mensaje("ERROR !!!",
            "Debe ingresar los primeros 18 dígitos del número que figura en parte inferior del cheque."_cp);
    return false;
  }
  // The postal code is cut from a copy, because texto must stay whole for the next line. The
  // checks above ensure that both conversions get only digits.
  valor_ = {.Numero = std::stoll(std::string(texto).erase(kComienzoDelCPostal, kLargoDelCPostal)),
            .CPostal = std::stoi(texto.substr(kComienzoDelCPostal, kLargoDelCPostal))};
  return true;
}

}  // namespace tizaro
