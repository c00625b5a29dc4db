/*
 * Checks how CheqSaldo turns the ledger movements of one student and one fee into a balance, the
 * share still owed, the number of the charge and the date of the latest payment. The fixture
 * surrounds Ana's March fee with rows of another fee and another student, so a lookup that
 * filtered by only one of them would upset the figures. Tests then record movements through the
 * shared Escuela and read the result back, by default or with the options that change a zero
 * charge or the rounding.
 */
#include "fees/calc/saldo.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/escuela.h"

namespace tizaro {
namespace {

const Cuota kMarzo(3, kAnioDePrueba);

struct Mov {
  int codigo;
  double importe;
};

class Saldo : public testing::Test {
 protected:
  Saldo() {
    escuela.Puebla();
    // Around Ana's March fee: her April fee, and Beto's March, which must never count.
    const Cuota abril(4, kAnioDePrueba);
    escuela.Debita(kAna, abril, 7000);
    escuela.Movimiento(kAna, ccRec1Vto, abril, 700);
    escuela.Paga(kAna, abril, 100);
    escuela.Debita(kBeto, kMarzo, 5000);
    escuela.Paga(kBeto, kMarzo, 5000);
  }

  void Registra(const std::vector<Mov>& movimientos) {
    for (const Mov& movimiento : movimientos) escuela.Movimiento(kAna, movimiento.codigo, kMarzo, movimiento.importe);
  }

  Escuela escuela;
};

TEST_F(Saldo, AddsChargesAndTakesOffCredits) {
  // The last case adds charges of 1000 + 100 + 10 + 1 = 1111 and takes off credits of 200 + 50 +
  // 40 + 20 + 1 = 311, which leaves 800.
  const struct {
    const char* caso;
    std::vector<Mov> movimientos;
    // The percentage is the balance over the charge alone, to four decimals: 11000 owed on a
    // charge of 10000 gives 110, since a surcharge raises the balance but not the base.
    double saldo, porcentaje;
  } casos[] = {
      {"only the charge", {{ccDebito, 12000}}, 12000, 100},
      {"partial payment", {{ccDebito, 10000}, {ccParcial, 4000}}, 6000, 60},
      {"surcharge paid", {{ccDebito, 10000}, {ccRec2Vto, 500}, {ccPago, 10500}}, 0, 0},
      {"surcharge owed", {{ccDebito, 10000}, {ccRec1Vto, 1000}}, 11000, 110},
      {"overpaid", {{ccDebito, 1000}, {ccPago, 1500}}, -500, -50},
      {"a third left", {{ccDebito, 3000}, {ccPago, 2000}}, 1000, 33.3333},
      {"every kind of charge and credit",
       {{ccDebito, 1000},
        {ccRecxAct, 100},
        {ccRecxMora, 10},
        {ccIntxDoc, 1},
        {ccSaldo, 200},
        {ccDescto, 50},
        {ccDtoxTerm, 40},
        {ccDtoxIncobrable, 20},
        {ccDtoxAnulacion, 1}},
       800,
       80},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    // The cases share one fee, so the rows of the case before must go first or the balances would
    // add up.
    for (const RCCTipo& movimiento : CC.Por(IdxCCCodi).Con(kAna, kMarzo).Lista()) ASSERT_TRUE(CC.Borra(movimiento));
    Registra(caso.movimientos);
    const SaldoDeCuota saldo = CheqSaldo(kAna, kMarzo);
    EXPECT_TRUE(saldo.Debitada);
    EXPECT_EQ(saldo.Imp_Debito, caso.movimientos.front().importe);
    EXPECT_DOUBLE_EQ(saldo.Saldo, caso.saldo);
    EXPECT_DOUBLE_EQ(saldo.Porc_Pago, caso.porcentaje);
  }
}

TEST_F(Saldo, KeepsTheChargesNumberAndTheLatestPayment) {
  const RCCTipo debito = escuela.Debita(kAna, kMarzo, 900);
  // The later payment is recorded first, so taking the last row written would give 20260312.
  escuela.Paga(kAna, kMarzo, 300, 20260320);
  escuela.Movimiento(kAna, ccParcial, kMarzo, 300, 20260312);
  const SaldoDeCuota saldo = CheqSaldo(kAna, kMarzo);
  EXPECT_EQ(saldo.NDebito, debito.NDebito);
  EXPECT_EQ(saldo.UltimoPago, 20260320);
  EXPECT_EQ(saldo.Saldo, 300);
}

TEST_F(Saldo, AFeeNeverChargedOwesNothingWhateverWasPaid) {
  // Without a charge these rows would come to 100 - 4000 = -3900; the result must be 0 instead.
  Registra({{ccParcial, 4000}, {ccRec1Vto, 100}});
  const SaldoDeCuota saldo = CheqSaldo(kAna, kMarzo);
  EXPECT_FALSE(saldo.Debitada);
  EXPECT_EQ(saldo.Saldo, 0);
  EXPECT_EQ(saldo.Porc_Pago, 0);
}

TEST_F(Saldo, AChargeOfZeroOwesNothingExceptAtTheDesk) {
  Registra({{ccDebito, 0}, {ccRecxMora, 300}, {ccPago, 100}});
  const SaldoDeCuota comun = CheqSaldo(kAna, kMarzo);
  EXPECT_TRUE(comun.Debitada);
  EXPECT_EQ(comun.Saldo, 0);
  // With the option the surcharge and payment do count, 300 - 100 = 200, yet the percentage stays
  // 0 because there is no charge to divide by.
  const SaldoDeCuota enCaja = CheqSaldo(kAna, kMarzo, {.sumaConDebitoCero = true});
  EXPECT_EQ(enCaja.Saldo, 200);
  EXPECT_EQ(enCaja.Porc_Pago, 0);
}

TEST_F(Saldo, ThePaymentEntryRoundsAfterEachCredit) {
  Registra({{ccDebito, 100}, {ccParcial, 33.333}});
  escuela.Movimiento(kAna, ccParcial, kMarzo, 33.333, 20260310);
  EXPECT_DOUBLE_EQ(CheqSaldo(kAna, kMarzo).Saldo, 33.334);
  // 100 - 33.333 rounds to 66.67, and 66.67 - 33.333 = 33.337 rounds to 33.34; rounding once at
  // the end would give 33.33.
  EXPECT_DOUBLE_EQ(CheqSaldo(kAna, kMarzo, {.decimales = 2}).Saldo, 33.34);
}

}  // namespace
}  // namespace tizaro
