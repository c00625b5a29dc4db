// CTACTE and LOGCC: the students' current accounts, and the log of changes made to them by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tabla.h"
#include "util/cuota.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

// Codes below ccPago raise a fee's balance; the others lower it.
enum CodigoDeMovimiento {
  ccDebito = 0,   // the fee's charge
  ccRec1Vto = 1,  // surcharge after the first due date
  ccRec2Vto = 2,  // surcharge after the second
  ccRecxAct = 3,  // update to a later fee's value
  ccRecxMora = 4,
  ccIntxDoc = 5,
  ccPago = 7,
  ccParcial = 8,
  ccSaldo = 9,  // payment of what a partial payment left
  ccDescto = 10,
  ccDtoxTerm = 11,  // discount for paying on time
  ccDtoxIncobrable = 12,
  ccDtoxAnulacion = 13,
};
inline constexpr int ccMaxCodCtaCte = ccDtoxAnulacion;

struct RCCTipo {
  DocTipo Doc;
  int Flia = 0;
  FechaTipo Fecha = 0;
  int Codigo = ccDebito;
  CuotaTipo Cuota;
  int NDebito = 0;
  int64_t RecNro = 0;  // point of sale * 10^8 + number
  double Importe = 0;
  int LPago = 0;  // place of payment

  // What the movement adds to its fee's balance.
  double ImporteConSigno() const { return Codigo < ccPago ? Importe : -Importe; }

  static constexpr IndiceTipo kClave{0, &RCCTipo::Doc, &RCCTipo::Fecha, &RCCTipo::Codigo, &RCCTipo::Cuota};
  bool operator==(const RCCTipo&) const = default;
};

inline constexpr auto IdxCCDoc = RCCTipo::kClave;
inline constexpr IndiceTipo IdxCCFlia{1, &RCCTipo::Flia, &RCCTipo::Fecha, &RCCTipo::Codigo};
inline constexpr IndiceTipo IdxCCFecha{2, &RCCTipo::Fecha, &RCCTipo::Codigo};
inline constexpr IndiceTipo IdxCCCodi{3, &RCCTipo::Doc, &RCCTipo::Cuota, &RCCTipo::Codigo};
inline constexpr IndiceTipo IdxCCCuota{4, &RCCTipo::Cuota};

extern Tabla<RCCTipo> CC;

// The movements by document, fee and code, so that each fee's lie together with its charge first. Ties keep their
// order.
std::vector<RCCTipo> OrdenaPorCuota(std::vector<RCCTipo> movimientos);

inline constexpr char ofAlta = 'A';
inline constexpr char ofBaja = 'B';
inline constexpr char ofModif = 'M';

struct RLogCCTipo {
  Fecha LOG_FECHA = 0;
  int LOG_HORA = 0;  // HHMMSScc
  char LOG_OPERACION = ' ';
  std::string LOG_MAQUINA;
  std::string LOG_USUARIO;
  RCCTipo LogRec;

  static constexpr IndiceTipo kClave{0, &RLogCCTipo::LOG_FECHA, &RLogCCTipo::LOG_HORA};
};

extern Tabla<RLogCCTipo> LogCC;

// Logs that `usuario`, on this workstation, has just inserted, deleted or changed the movement.
bool LogOperacion(const RCCTipo& movimiento, char operacion, std::string_view usuario);

}  // namespace tizaro
