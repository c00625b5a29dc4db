// BANCOS and BCOCODI: the banks, and the concepts of a bank movement.
#pragma once

#include <string>

#include "tables/tabla.h"

namespace tizaro {

struct RBancoTipo {
  int NUMERO = 0;  // as in a cheque's code line
  std::string NOMBRE;

  static constexpr IndiceTipo kClave{0, &RBancoTipo::NUMERO};
  bool operator==(const RBancoTipo&) const = default;
};

enum ClaseDeConcepto { CD_Deposito, CD_Cheque, CD_Otro };
enum LadoDeConcepto { DH_Debe, DH_Haber };
enum PlazoDeAcreditacion { FA_Manual, FA_Inmediata, FA_24, FA_48, FA_72, FA_96, FA_120 };

struct RBCodiTipo {
  int Numero = 0;
  std::string Descripcion;
  int ChDep = CD_Deposito;
  int Debe_Haber = DH_Debe;
  int FAcreditacion = FA_Manual;

  static constexpr IndiceTipo kClave{0, &RBCodiTipo::Numero};
  bool operator==(const RBCodiTipo&) const = default;
};

extern Tabla<RBancoTipo> Banco;
extern Tabla<RBCodiTipo> BCodi;

}  // namespace tizaro
