// CUENTAS: the chart of accounts.
#pragma once

#include <string>

#include "tables/tabla.h"

namespace tizaro {

enum TipoDeCuenta { Cta_Contable = 1, Cta_Bancaria, Cta_Valores };
enum ColumnaDeIva {
  Iva_No_Afecta,
  Iva_Exenta,
  Iva_Gravada,
  Iva_IVA_General,
  Iva_IVA_Adicional,
  Iva_CqNiNGr,
  Iva_Imp_Varios
};
enum LadoDePresupuesto { Pto_No_Afecta, Pto_Ingreso, Pto_Egreso };

struct RCuentaTipo {
  int LEGAJO = 0;  // account number
  int CODIGO = 0;  // its place in the chart, 8 digits
  std::string DESCRIPCION;
  double SALDO_ANT = 0;  // opening balance; a credit is negative
  char Imputable = 'S';  // lines may be posted to it
  char Ajustable = 'N';
  int TIPO = 0;  // a TipoDeCuenta
  int CIVA = Iva_No_Afecta;
  int PRESUPUESTO = Pto_No_Afecta;
  int EOAF = 0;  // 1 origin of funds, 2 application of funds

  static constexpr IndiceTipo kClave{0, &RCuentaTipo::LEGAJO};
  bool operator==(const RCuentaTipo&) const = default;
};

inline constexpr auto CuentaNumero = RCuentaTipo::kClave;
inline constexpr IndiceTipo CuentaCodigo{1, &RCuentaTipo::CODIGO};
inline constexpr IndiceTipo CuentaDescripcion{2, &RCuentaTipo::DESCRIPCION};

extern Tabla<RCuentaTipo> Cuenta;

}  // namespace tizaro
