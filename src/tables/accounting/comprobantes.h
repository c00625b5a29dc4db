// HEADER, CONTAB, DVTOS and PROVEVS: a voucher's header, lines, due dates and occasional supplier, joined by Codigo.
#pragma once

#include <cstdint>
#include <string>

#include "tables/tabla.h"
#include "util/fechas.h"

namespace tizaro {

struct RCHTipo {
  int Codigo = 0;
  int Operacion = 0;
  int Proveedor = 0;  // 0 for none
  FechaTipo Fecha = 0;
  int Tipo = 0;        // voucher type
  // Point of sale 3 with number 1234 gives 300001234. From point of sale 22 on, the result is over
  // 2,200,000,000 and no longer fits in 32 bits.
  int64_t Numero = 0;  // point of sale * 10^8 + number
  std::string Detalle;
  int Estado = 0;

  static constexpr IndiceTipo kClave{0, &RCHTipo::Codigo};
  bool operator==(const RCHTipo&) const = default;
};

// The first value of an IndiceTipo numbers the index within its table: 0 is the key, and the
// others must stay distinct.
inline constexpr auto IdxCHNro = RCHTipo::kClave;
inline constexpr IndiceTipo IdxCHOper{1, &RCHTipo::Operacion};
// Vouchers without a supplier gather under 0, ahead of those with a positive supplier number.
inline constexpr IndiceTipo IdxCHProve{2, &RCHTipo::Proveedor, &RCHTipo::Fecha};
// Within a day vouchers go by operation and then by code, which gives those of the same operation
// a fixed order.
inline constexpr IndiceTipo IdxCHFecha{3, &RCHTipo::Fecha, &RCHTipo::Operacion, &RCHTipo::Codigo};

// These share RCMovTipo::Tipo with the numbers of bank concepts, so no concept may be numbered
// 1000 or 1001.
inline constexpr int mvVal_Entrada = 1000;
inline constexpr int mvVal_Salida = 1001;

struct RCMovTipo {
  int Codigo = 0;
  int Movimiento = 0;  // line number
  int Legajo = 0;      // account
  int Tipo = 0;        // 0 in a plain line, a bank concept, mvVal_Entrada or mvVal_Salida
  FechaTipo Fecha = 0;
  int Banco_Cheq = 0;
  int64_t Cheque = 0;
  FechaTipo Acreditacion = 0;
  // Because of the sign a plain sum gives debits minus credits: 150 and -100 leave 50.
  double Importe = 0;  // a credit is negative

  // Movimiento must differ between the lines of one voucher, though it may repeat in another.
  static constexpr IndiceTipo kClave{0, &RCMovTipo::Codigo, &RCMovTipo::Movimiento};
  bool operator==(const RCMovTipo&) const = default;
};

inline constexpr auto IdxCMovNro = RCMovTipo::kClave;
inline constexpr IndiceTipo IdxCMovLeg{1, &RCMovTipo::Legajo, &RCMovTipo::Fecha};
inline constexpr IndiceTipo IdxCMovAcred{2, &RCMovTipo::Legajo, &RCMovTipo::Acreditacion};
inline constexpr IndiceTipo IdxCMovChDif{3, &RCMovTipo::Acreditacion};
inline constexpr IndiceTipo IdxCMovFecha{4, &RCMovTipo::Fecha};

// Stored as a number in ESTADO and leading IdxCDVtoEst, so the order here is also the order of
// that index, unpaid first.
enum EstadoDeVencimiento { ev_Impago, ev_Pago, ev_Servicio };

struct RCDVtoTipo {
  int Codigo = 0;
  FechaTipo Fecha = 0;
  double Importe = 0;
  double Pago = 0;
  int Estado = ev_Impago;

  // The date is part of the key, so a voucher has at most one due date on a given day.
  static constexpr IndiceTipo kClave{0, &RCDVtoTipo::Codigo, &RCDVtoTipo::Fecha};
  bool operator==(const RCDVtoTipo&) const = default;
};

inline constexpr auto IdxCDVtoNro = RCDVtoTipo::kClave;
inline constexpr IndiceTipo IdxCDVtoEst{1, &RCDVtoTipo::Estado, &RCDVtoTipo::Fecha};

struct RProVsTipo {
  int Codigo = 0;
  std::string RSocial;
  std::string Cuit;

  // With Codigo alone as the key, a voucher has at most one occasional supplier.
  static constexpr IndiceTipo kClave{0, &RProVsTipo::Codigo};
  bool operator==(const RProVsTipo&) const = default;
};

extern Tabla<RCHTipo> CH;
extern Tabla<RCMovTipo> CMov;
extern Tabla<RCDVtoTipo> CDVto;
extern Tabla<RProVsTipo> ProVs;

}  // namespace tizaro
