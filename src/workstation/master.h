// Who the school is: its master record, the heading of its receipts, and its record as a company in the accounting.
#pragma once

#include <string>

#include "util/vector.h"

namespace tizaro {

inline constexpr int kNiveles = 4;

// What both master records begin with.
struct Identidad {
  std::string Nombre;
  std::string Direccion;
  int CPostal = 9517;
  std::string Local = "Puerto Almena";
  std::string Te;
  std::string Cuit;

  bool operator==(const Identidad&) const = default;
};

struct NivelInfoTipo {
  std::string Desc;  // the level's name
  std::string Deno;  // its official registration code
  double PSub = 0;   // percentage of state subsidy
  std::string Direc;
  std::string Tel;
  std::string Banco;
  std::string Cta;

  bool operator==(const NivelInfoTipo&) const = default;
};

struct RMasterTipo : Identidad {
  std::string Banco_1;  // two lines about paying at a bank
  std::string Banco_2;
  Vector<NivelInfoTipo, 1, kNiveles> NivelInfo;
  int Decimales = 0;  // only carried along: amounts follow RConfig

  bool operator==(const RMasterTipo&) const = default;
};

inline RMasterTipo RMaster;

// "Master.dat" in the data folder.
RMasterTipo LeeMaster();
void GrabaMaster(const RMasterTipo& master);

// The level's name in RMaster; empty for a level outside 1 to 4.
std::string NombreDeNivel(int nivel);

// The three lines at the top of a receipt: "Recibo.Txt" in the data folder.
using RTextoTipo = Vector<std::string, 1, 3>;
RTextoTipo LeeTexto();
void GrabaTexto(const RTextoTipo& texto);

// The accounts that a voucher can be closed against; 0 is none.
struct TCierreRec {
  int Leg_Caja = 0;
  int Leg_Prove = 0;
  int Leg_Cierre_1 = 0;
  int Leg_Cierre_2 = 0;
  int Leg_Cierre_3 = 0;

  // The account for an operation's closing code, 1 to 5 in the order above; 0 for any other code.
  int Leg(int cierre) const;
  bool operator==(const TCierreRec&) const = default;
};

struct RCMasterTipo : Identidad {
  int Bco_Cheque = 0;  // the bank concept that means a cheque issued
  TCierreRec Cierre;

  bool operator==(const RCMasterTipo&) const = default;
};

inline RCMasterTipo RCMaster;

// "Master.dat" in the accounting folder. A file in the older, shorter layout stays so until it is saved.
RCMasterTipo LeeCMaster();
void GrabaCMaster(const RCMasterTipo& master);

}  // namespace tizaro
