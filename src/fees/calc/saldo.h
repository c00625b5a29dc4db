// What a fee still owes: the one rule of the cashier, the debt reports, the notices and the automatic debits.
#pragma once

#include <optional>
#include <span>

#include "tables/fees/cuenta_corriente.h"

namespace tizaro {

// All zero for a fee that was never charged, whatever was paid towards it.
struct SaldoDeCuota {
  bool Debitada = false;
  double Imp_Debito = 0;
  int NDebito = 0;
  double Saldo = 0;      // charges less credits; exactly 0 when they cancel out, negative when overpaid
  double Porc_Pago = 0;  // the balance in percent of the charge, to four decimals; 0 for a charge of 0
  Fecha UltimoPago = 0;  // of the latest payment or discount
};

struct ReglaDeSaldo {
  // A fee charged at 0 owes nothing, except at the desk, where what was added to it later can be collected.
  bool sumaConDebitoCero = false;
  // Rounds the balance to these decimals after each credit.
  std::optional<int> decimales;
};

SaldoDeCuota CheqSaldo(DocTipo alumno, Cuota cuota, ReglaDeSaldo regla = {});
// The same over the movements of one student's fee, already read and in order of code.
SaldoDeCuota CheqSaldo(std::span<const RCCTipo> movimientos, ReglaDeSaldo regla = {});

// The fee's charge, if it was made.
std::optional<RCCTipo> BuscaDebito(DocTipo alumno, Cuota cuota);

}  // namespace tizaro
