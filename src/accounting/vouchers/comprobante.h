// A whole voucher, and how it is stored, read, changed and deleted. Nothing here touches the screen.
//
// Each write is one transaction under the write lock of HEADER. It answers nothing when it is done, or the reason why
// it wrote nothing at all; either way the lock has been released.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "accounting/vouchers/valores.h"
#include "tables/accounting/comprobantes.h"
#include "tables/accounting/valores.h"

namespace tizaro {

// The cheques that a voucher's lines receive or deliver, by number.
using TValorCol = std::map<int64_t, RValorTipo>;

struct TVtoRec {
  FechaTipo Fecha = 0;
  double Importe = 0;

  bool operator==(const TVtoRec&) const = default;
};

struct RComproTipo {
  RCHTipo Cabecera;
  std::vector<RCMovTipo> Mov;  // a line without an account or an amount is not stored
  TValorCol Valores;
  RProVsTipo Ocasional;  // the supplier, when the header has none and the operation asks for one
  std::vector<TVtoRec> Vtos;
};

constexpr bool EsDeValor(const RCMovTipo& linea) { return linea.Tipo == mvVal_Entrada || linea.Tipo == mvVal_Salida; }

// Debits less credits.
double TotalDe(std::span<const RCMovTipo> lineas);

// Its lines come debits first and then by account. The due dates are not read.
std::optional<RComproTipo> LeeComprobante(int codigo);

// Stores a new voucher under the code after the highest.
std::optional<Rechazo> GrabaComprobante(const RComproTipo& comprobante);

// Rewrites the header and the lines of the voucher with this one's code. Its operation, whether it has a supplier, and
// its cheques received or delivered cannot change; its due dates stay as they are.
std::optional<Rechazo> ModificaComprobante(const RComproTipo& comprobante);

// The cheques it received go with it, and those it delivered are held again. Refused once a cheque that it received has
// been delivered.
std::optional<Rechazo> BorraComprobante(int codigo);

}  // namespace tizaro
