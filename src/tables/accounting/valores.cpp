/*
 * Lays out the table of cheques and takes their packed number apart. Bank, branch and cheque are
 * cut from Numero by division, while the postal code is kept apart and joins them only in the
 * printed code line.
 */
#include "tables/accounting/valores.h"

#include <fmt/format.h>

#include "tables/diseno.h"

namespace tizaro {

namespace {

constexpr int64_t kChequesPorSucursal = 100'000'000;
constexpr int64_t kSucursalesPorBanco = 1000;
constexpr size_t kDigitosDeBancoYSucursal = 6;

}  // namespace

Tabla<RValorTipo> Valor("VALORES", [](Diseno& t, RValorTipo& r) {
  t.EnCompras();
  t.N("NUMERO", r.Numero);
  t.S("CPOSTAL", r.Cpostal);
  t.D("ACREDITACION", r.Acreditacion);
  t.A("PROPIO", r.Propio, 'X');
  t.Moneda("IMPORTE", r.Importe);
  t.N("ENTRADA_CODIGO", r.Entrada_Codigo);
  t.D("ENTRADA_FECHA", r.Entrada_Fecha);
  t.A("ENTRADA_DETALLE", 30, r.Entrada_Detalle);
  t.N("SALIDA_CODIGO", r.Salida_Codigo);
  t.D("SALIDA_FECHA", r.Salida_Fecha);
  t.A("SALIDA_DETALLE", 30, r.Salida_Detalle);
  t.Indice(IdxValorAcred);
});

// For 1102012345678, dividing by 10^8 leaves 11020, which gives bank 11 and branch 20; the
// remainder is cheque 12345678.
int RValorTipo::NBanco() const { return static_cast<int>(Numero / kChequesPorSucursal / kSucursalesPorBanco); }
int RValorTipo::Suc() const { return static_cast<int>(Numero / kChequesPorSucursal % kSucursalesPorBanco); }
int RValorTipo::NCheq() const { return static_cast<int>(Numero % kChequesPorSucursal); }

std::string RValorTipo::NumeroStr() const {
  // Padding to 14 columns first puts the break after bank and branch at position 6 even when the
  // bank starts with zeros. Postal code 1425 then falls between 11020 and 12345678. The 18 columns
  // hold while Numero has at most 14 digits and Cpostal at most four.
  return fmt::format("{:14}", Numero).insert(kDigitosDeBancoYSucursal, fmt::format("{:04}", Cpostal));
}

}  // namespace tizaro
