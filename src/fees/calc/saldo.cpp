/*
 * Adds up the signed movements of one student's fee, whether read here or handed in, so both ways
 * follow the same rule.
 */
#include "fees/calc/saldo.h"

#include <algorithm>

#include "util/numeros.h"

namespace tizaro {
namespace {

constexpr int kDecimalesDePorcentaje = 4;
// Far below a cent, and far above the error of adding binary fractions.
constexpr int kDecimalesDeSaldo = 6;

}  // namespace

SaldoDeCuota CheqSaldo(DocTipo alumno, Cuota cuota, ReglaDeSaldo regla) {
  return CheqSaldo(CC.Por(IdxCCCodi).Con(alumno, cuota).Lista(), regla);
}

SaldoDeCuota CheqSaldo(std::span<const RCCTipo> movimientos, ReglaDeSaldo regla) {
  // The order by code puts the charge first, so looking at the front is enough.
  if (movimientos.empty() || movimientos.front().Codigo != ccDebito) return {};
  const RCCTipo& debito = movimientos.front();
  SaldoDeCuota cuota{.Debitada = true, .Imp_Debito = debito.Importe, .NDebito = debito.NDebito};
  if (debito.Importe == 0 && !regla.sumaConDebitoCero) return cuota;

  for (const RCCTipo& movimiento : movimientos) {
    cuota.Saldo += movimiento.ImporteConSigno();
    // Codes below `ccPago` change the balance, but are neither payments nor a reason to round.
    if (movimiento.Codigo < ccPago) continue;
    cuota.UltimoPago = std::max(cuota.UltimoPago, movimiento.Fecha);
    if (regla.decimales) cuota.Saldo = FRd(cuota.Saldo, *regla.decimales);
  }
  // In binary, 0.3 - 0.1 - 0.2 leaves a tiny remainder; rounding lets a paid fee compare equal to
  // 0.
  cuota.Saldo = FRd(cuota.Saldo, kDecimalesDeSaldo);
  // A charge of 200 with 80 paid leaves 120, or 60 percent.
  if (debito.Importe != 0) cuota.Porc_Pago = FRd(cuota.Saldo / debito.Importe * 100, kDecimalesDePorcentaje);
  return cuota;
}

std::optional<RCCTipo> BuscaDebito(DocTipo alumno, Cuota cuota) {
  return CC.Por(IdxCCCodi).Busca(alumno, cuota, ccDebito);
}

}  // namespace tizaro
