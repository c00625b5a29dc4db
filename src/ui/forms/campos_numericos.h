// Fields that hold a number, a date or a time.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/forms/campo.h"
#include "util/fechas.h"

namespace tizaro {

// Refers to a variable of any integer or enumeration type, so that one field class serves them all.
class RefEntero {
 public:
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  RefEntero(T& variable)
      : variable_(&variable),
        lee_([](const void* valor) { return static_cast<int64_t>(*static_cast<const T*>(valor)); }),
        escribe_([](void* valor, int64_t nuevo) { *static_cast<T*>(valor) = static_cast<T>(nuevo); }) {}

  int Get() const { return static_cast<int>(Get64()); }
  int64_t Get64() const { return lee_(variable_); }
  void Put(int64_t nuevo) const { escribe_(variable_, nuevo); }

 private:
  void* variable_;
  int64_t (*lee_)(const void*);
  void (*escribe_)(void*, int64_t);
};

// A number is typed from the left and shown against the right.
class FNum : public FText {
 public:
  using FText::FText;
  void Show() override;
};

// A whole number within bounds, as wide as the wider of them.
class FInt : public FNum {
 public:
  FInt(Punto lugar, std::string_view titulo, RefEntero valor, int min, int max);

  // A text to write after the value, a column apart, whenever it is shown. It must be long enough to cover the last.
  FInt& Describe(std::function<std::string(int valor)> descripcion);
  // For a description with a place or a colour of its own: it gets the place where Describe would write.
  FInt& AlMostrar(std::function<void(int valor, Punto lugar)> dibujo);
  // Has the last word on a number entered within the bounds. Unlike the two above it runs only when the user leaves the
  // field, so it may ask, lock and change other fields.
  FInt& Valida(std::function<bool(int valor)> validacion);

  std::string GetStr() const override { return std::to_string(Valor()); }
  bool PutStr(std::string& texto) override;
  void Show() override;

  int Valor() const { return valor_.Get(); }

  int Min;
  int Max;

 private:
  void MuestraDescripcion(int valor) const;

  RefEntero valor_;
  std::function<void(int, Punto)> dibujo_;
  std::function<bool(int)> validacion_;
};

// The bounds say how large a number may be; these names only say what it usually is.
using FByte = FInt;
using FWord = FInt;

// A postal code: four digits.
class FZip : public FInt {
 public:
  FZip(Punto lugar, std::string_view titulo, RefEntero valor) : FInt(lugar, titulo, valor, 0, 9999) {}
  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;
};

// The last two digits of a year, typed and shown as two: 2005 is "05".
class FAnioCorto : public FInt {
 public:
  FAnioCorto(Punto lugar, std::string_view titulo, RefEntero valor) : FInt(lugar, titulo, valor, 0, 99) {}
  std::string GetStr() const override;
};

// A time typed as HHMM, or 0 for none.
class FTime : public FInt {
 public:
  FTime(Punto lugar, std::string_view titulo, RefEntero valor) : FInt(lugar, titulo, valor, 0, 9999) {}
  bool PutStr(std::string& texto) override;
};

// A real number typed with a decimal point. It is stored as typed, with any decimals beyond those shown.
class FReal : public FNum {
 public:
  FReal(Punto lugar, std::string_view titulo, double& valor, int len, int decimales)
      : FNum(lugar, titulo, len), valor_(valor), decimales_(decimales) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 protected:
  double& valor_;
  int decimales_;
};

// Money: what is stored is what is shown.
class FImporte : public FReal {
 public:
  using FReal::FReal;
  bool PutStr(std::string& texto) override;
};

// A date typed as DDMMYY, or 0 for none.
class FDate : public FText {
 public:
  FDate(Punto lugar, std::string_view titulo, Fecha& valor) : FText(lugar, titulo, 6), valor_(valor) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  Fecha& valor_;
};

}  // namespace tizaro
