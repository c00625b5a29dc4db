// The fields of a student's result in a subject.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/form.h"

namespace tizaro {

inline constexpr int kPrimeraNotaEnLetras = 11;
inline constexpr int kUltimaNotaEnLetras = 17;

// "M", "R", "B", "MB", "A.", "B.", "C." for 11 to 17; empty for any other mark.
std::string NotaEnLetras(double calif);

// The month a subject was passed, typed and shown as MMYY, or 0 for none. It is stored as the month's first day.
class TFAprob : public FText {
 public:
  TFAprob(Punto lugar, std::string_view titulo, Fecha& valor) : FText(lugar, titulo, 4), valor_(valor) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  Fecha& valor_;
};

// A mark: 0 (none) to 10 with two decimals, or a mark in letters, which is kept as its number 11 to 17.
class TCalif : public FNum {
 public:
  TCalif(Punto lugar, std::string_view titulo, double& valor) : FNum(lugar, titulo, 5), valor_(valor) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  double& valor_;
};

}  // namespace tizaro
