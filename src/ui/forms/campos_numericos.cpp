/*
 * Edits whole numbers, reals, times and dates as text. Show takes its text from the virtual
 * GetStr, so a derived field can change the format without drawing anything itself. PutStr goes
 * the other way: derived fields add their own tests and leave the common parsing and storing to
 * FInt or FReal.
 */
#include "ui/forms/campos_numericos.h"

#include <algorithm>
#include <utility>

#include "util/numeros.h"
#include "util/texto.h"

namespace tizaro {
void FNum::Show() { Dibuja(UsingD(GetStr(), Len)); }

// The field is as wide as the longer bound when written out: -100 to 99 takes 4 columns.
FInt::FInt(Punto lugar, std::string_view titulo, RefEntero valor, int min, int max)
    : FNum(lugar, titulo, std::max(Largo(StrL(min)), Largo(StrL(max)))), Min(min), Max(max), valor_(valor) {}

// Built on AlMostrar, so the two share dibujo_ and the later call replaces the earlier.
FInt& FInt::Describe(std::function<std::string(int)> descripcion) {
  return AlMostrar(
      [texto = std::move(descripcion)](int valor, Punto lugar) { WriteStr(lugar, texto(valor), TextAttr()); });
}

FInt& FInt::AlMostrar(std::function<void(int, Punto)> dibujo) {
  dibujo_ = std::move(dibujo);
  return *this;
}

FInt& FInt::Valida(std::function<bool(int)> validacion) {
  validacion_ = std::move(validacion);
  return *this;
}

void FInt::MuestraDescripcion(int valor) const {
  if (dibujo_) dibujo_(valor, {ColumnaDelValor() + Len + 1, Lugar.y});
}

void FInt::Show() {
  FNum::Show();
  MuestraDescripcion(Valor());
}

bool FInt::PutStr(std::string& texto) {
  const auto numero = AEntero(texto);
  if (!numero || *numero < Min || *numero > Max) return false;
  const int valor = static_cast<int>(*numero);
  if (validacion_) {
    // The new number is not stored yet, so its description is drawn from the local value. The user
    // sees it while validation runs, and a refusal leaves the variable as it was.
    MuestraDescripcion(valor);
    if (!validacion_(valor)) return false;
  }
  valor_.Put(valor);
  return true;
}

std::string FZip::GetStr() const { return StrLCero(Valor(), Len); }

bool FZip::PutStr(std::string& texto) { return Largo(texto) == Len && FInt::PutStr(texto); }

std::string FAnioCorto::GetStr() const { return StrLCero(Valor(), 2); }

bool FTime::PutStr(std::string& texto) {
  // A stored 930 is shown with three characters and would fail the length test below, so unchanged
  // text is accepted first.
  if (texto == GetStr()) return true;
  const auto hora = AEntero(texto);
  if (!hora) return false;
  const bool valida = Largo(texto) == Len && *hora / 100 <= 24 && *hora % 100 <= 60;
  return (*hora == 0 || valida) && FInt::PutStr(texto);
}

std::string FReal::GetStr() const { return StrReal(valor_, 0, decimales_); }

bool FReal::PutStr(std::string& texto) {
  const auto numero = AReal(texto);
  // The width is tested on the number as it will be shown, not as typed: with 2 decimals and 6
  // columns, 1234.5 becomes 1234.50 and is refused.
  if (!numero || Largo(StrReal(*numero, 0, decimales_)) > Len) return false;
  valor_ = *numero;
  return true;
}

bool FImporte::PutStr(std::string& texto) {
  if (!FReal::PutStr(texto)) return false;
  // Rounds what FReal has just stored: 12.346 with 2 decimals ends up as 12.35.
  valor_ = FRd(valor_, decimales_);
  return true;
}

std::string FDate::GetStr() const {
  if (valor_ == 0) return "0";
  return FormatStr("%02d%02d%02d", GetFDia(valor_), GetFMes(valor_), GetFAnio(valor_) % 100);
}

bool FDate::PutStr(std::string& texto) {
  // Two digits do not tell the century of a stored date, so one that was not touched is not read again.
  if (texto == GetStr()) return true;
  if (AEntero(texto) == 0) {
    valor_ = 0;
    return true;
  }
  if (Largo(texto) != Len || !std::ranges::all_of(texto, EsDigito)) return false;
  const int ddmmaa = std::stoi(texto);
  // 050324 is read as 50324, which splits into year 24, month 3 and day 5. The date is checked
  // before it replaces the stored one.
  const Fecha fecha = PutAMD(AnioDeDosDigitos(ddmmaa % 100), ddmmaa / 100 % 100, ddmmaa / 10000);
  if (!FechaValida(fecha)) return false;
  valor_ = fecha;
  return true;
}

}  // namespace tizaro
