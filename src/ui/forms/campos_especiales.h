// Fields for the numbers of the school's paperwork.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/forms/campos_numericos.h"
#include "util/cuota.h"

namespace tizaro {

// A fee typed as its number, "/" and two digits of its year. The number alone gets its "/" and waits for the year.
class TCuota : public FText {
 public:
  TCuota(Punto lugar, std::string_view titulo, Cuota& valor) : FText(lugar, titulo, 5), valor_(valor) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  Cuota& valor_;
};

// A receipt number: an optional branch 0 to 9 and "-", then up to eight digits. Held as branch * 10^8 + number.
class TNCInt : public FText {
 public:
  TNCInt(Punto lugar, std::string_view titulo, RefEntero valor, bool permiteCero)
      : FText(lugar, titulo, 13), valor_(valor), permiteCero_(permiteCero) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;
  void Show() override;

 protected:
  int ultimaSucursal_ = 9;

 private:
  RefEntero valor_;
  bool permiteCero_;
};

// A voucher's number: the same, with a branch of up to four digits.
class TNC : public TNCInt {
 public:
  TNC(Punto lugar, std::string_view titulo, int64_t& valor) : TNCInt(lugar, titulo, valor, true) {
    ultimaSucursal_ = 9999;
  }
};

// The first 18 digits of the code line of a cheque: bank and branch (6), postal code (4), cheque number (8).
struct TValNumero {
  int64_t Numero = 0;  // without the postal code
  int CPostal = 0;
};

class TinValor : public FNum {
 public:
  TinValor(Punto lugar, std::string_view titulo, TValNumero& valor) : FNum(lugar, titulo, 18), valor_(valor) {}

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  TValNumero& valor_;
};

}  // namespace tizaro
