// COPERA and TCOMPROS: how each kind of voucher behaves, and the voucher types.
#pragma once

#include <string>

#include "tables/tabla.h"

namespace tizaro {

enum SentidoDeOperacion { coIngreso = 1, coEgreso };
enum ModoDeBanco { coBco_NO, coBco_Cheque, coBco_Deposito };
enum ModoDeValores { coVal_NO, coVal_Salida, coVal_Entrada };

struct RCOperaTipo {
  int NUMERO = 0;
  std::string DESCRIPCION;
  int ING_EGR = 0;  // a SentidoDeOperacion
  int MODO_BANCO = coBco_NO;
  int MODO_VALORES = coVal_NO;
  char PROVE_CLI = ' ';     // the voucher asks for a supplier
  char CTACTE = ' ';        // it moves the supplier's account
  char VENCIMIENTOS = ' ';  // it asks for due dates
  int CIERRE = 0;           // which of the company's closing accounts balances it, 1..5; 0 for none

  static constexpr IndiceTipo kClave{0, &RCOperaTipo::NUMERO};
  bool operator==(const RCOperaTipo&) const = default;
};

struct RCproTipo {
  int Numero = 0;
  std::string Descripcion;
  std::string Descripcion2;  // its short name in the VAT book
  char Afecta_Iva = ' ';

  static constexpr IndiceTipo kClave{0, &RCproTipo::Numero};
  bool operator==(const RCproTipo&) const = default;
};

extern Tabla<RCOperaTipo> COpera;
extern Tabla<RCproTipo> Cpro;

}  // namespace tizaro
