// VALORES: cheques and other securities received from others.
#pragma once

#include <cstdint>
#include <string>

#include "tables/tabla.h"
#include "util/fechas.h"

namespace tizaro {

struct RValorTipo {
  int64_t Numero = 0;  // from the code line: bank (3 digits), branch (3) and cheque (8)
  int Cpostal = 0;
  Fecha Acreditacion = 0;
  char Propio = ' ';
  double Importe = 0;
  int Entrada_Codigo = 0;  // the voucher that received it
  Fecha Entrada_Fecha = 0;
  std::string Entrada_Detalle;
  int Salida_Codigo = 0;  // the voucher that delivered it; 0 while it is held
  Fecha Salida_Fecha = 0;
  std::string Salida_Detalle;

  int NBanco() const;
  int Suc() const;
  int NCheq() const;
  // The whole code line in 18 columns: bank, branch, postal code, cheque. The number's leading zeros are blanks.
  std::string NumeroStr() const;

  static constexpr IndiceTipo kClave{0, &RValorTipo::Numero};
  bool operator==(const RValorTipo&) const = default;
};

inline constexpr auto IdxValorNro = RValorTipo::kClave;
inline constexpr IndiceTipo IdxValorAcred{1, &RValorTipo::Acreditacion};

extern Tabla<RValorTipo> Valor;

}  // namespace tizaro
