/*
 * Checks typed text and stores it in a variable of the caller that the field holds by reference.
 * PutStr answers false to refuse an entry, and the variable then keeps its value. The tax number
 * and the range list put their tests in front of FStr::PutStr, which does the storing.
 */
#include "ui/forms/campos_de_texto.h"

#include <algorithm>

#include "util/texto.h"

namespace tizaro {
namespace {

// kPesos is both pattern and weights: hyphens must match, and each digit multiplies the one typed
// in its place. The last weight is 0, which keeps the check digit out of the sum. A sum of 148
// calls for the digit 1480 % 11 = 6.
bool EsCuil(std::string_view texto) {
  constexpr std::string_view kPesos = "54-32765432-0";  // in the shape of the number
  if (texto.size() != kPesos.size()) return false;
  int suma = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (kPesos[i] == '-' ? texto[i] != '-' : !EsDigito(texto[i])) return false;
    if (kPesos[i] != '-') suma += (texto[i] - '0') * (kPesos[i] - '0');
  }
  return texto.back() - '0' == 10 * suma % 11 % 10;
}

}  // namespace

bool FStr::PutStr(std::string& texto) {
  valor_ = texto.substr(0, Len);
  return true;
}

FChar::FChar(Punto lugar, std::string_view titulo, char& valor, std::string_view validos)
    : FText(lugar, titulo, 1), valor_(valor), validos_(Up_String(validos)) {}

std::string FChar::GetStr() const { return {valor_ == '\0' ? ' ' : valor_}; }

bool FChar::PutStr(std::string& texto) {
  // An empty entry counts as a blank, so it passes only if validos_ contains one.
  const char elegido = texto.empty() ? ' ' : UpCase(texto.front());
  if (validos_.find(elegido) == std::string::npos) {
    texto.clear();
    return false;
  }
  valor_ = elegido;
  return true;
}

bool TCUIL::PutStr(std::string& texto) { return (texto.empty() || EsCuil(texto)) && FStr::PutStr(texto); }

bool FRango::PutStr(std::string& texto) {
  TRangoCol lista;
  if (const auto falla = lista.SetRangoStr(texto, permiteRango_)) {
    ErrPos = *falla;
    return false;
  }
  const auto dentroDeLimites = [&](const TRango& rango) {
    // A range may have its larger number in Min, so both ends are sorted before they are compared
    // with the limits.
    return std::min(rango.Min, rango.Max) >= limites_.Min && std::max(rango.Min, rango.Max) <= limites_.Max;
  };
  return lista.Rangos().size() <= cantidad_ && std::ranges::all_of(lista.Rangos(), dentroDeLimites) &&
         FStr::PutStr(texto);
}

FRango& FRango::Entre(int min, int max) {
  limites_ = {min, max};
  return *this;
}

FRango& FRango::SoloNumeros(size_t cantidad) {
  permiteRango_ = false;
  cantidad_ = cantidad;
  return *this;
}

}  // namespace tizaro
