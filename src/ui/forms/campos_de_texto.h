// Fields that hold text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/forms/campo.h"
#include "util/rangos.h"

namespace tizaro {

class FStr : public FText {
 public:
  FStr(Punto lugar, std::string_view titulo, std::string& valor, int len) : FText(lugar, titulo, len), valor_(valor) {}

  std::string GetStr() const override { return valor_.substr(0, Len); }
  bool PutStr(std::string& texto) override;

 private:
  std::string& valor_;
};

// A password.
class FKey : public FStr {
 public:
  FKey(Punto lugar, std::string_view titulo, std::string& valor, int len) : FStr(lugar, titulo, valor, len) {
    Oculto = true;
  }
};

// One character out of a set, typed in either case and stored in capitals.
class FChar : public FText {
 public:
  FChar(Punto lugar, std::string_view titulo, char& valor, std::string_view validos);

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  char& valor_;
  std::string validos_;
};

// A tax number, NN-NNNNNNNN-N with a right check digit, or nothing.
class TCUIL : public FStr {
 public:
  using FStr::FStr;
  bool PutStr(std::string& texto) override;
};

// A list of ranges, kept as it was typed: TRangoCol reads it. A fault leaves the cursor on it.
class FRango : public FStr {
 public:
  using FStr::FStr;
  bool PutStr(std::string& texto) override;

  // Refuses a list with a number outside these bounds.
  FRango& Entre(int min, int max);
  // Takes only single numbers, and at most this many.
  FRango& SoloNumeros(size_t cantidad = SIZE_MAX);

 private:
  TRango limites_ = {0, INT32_MAX};
  bool permiteRango_ = true;
  size_t cantidad_ = SIZE_MAX;
};

}  // namespace tizaro
