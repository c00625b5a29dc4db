#include "fees/cashier/pago_de_cuotas.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

const Cuota kMarzo(3, 2026);

struct Movimiento {
  int codigo;
  double importe;
  bool operator==(const Movimiento&) const = default;
};

// A charge whose first total is `primero` and whose second, with its surcharge, `segundo`.
CuotaLiquidada Liquidada(double primero, double segundo = 0) {
  CuotaLiquidada liquidada;
  liquidada.TxVenc[1].RTotal = primero;
  liquidada.TxVenc[2].RTotal = segundo;
  return liquidada;
}

struct CasoDeRecargo {
  const char* nombre;
  CuotaLiquidada liquidada;
  int caja;
  AjustesDeAtraso ajustes;
  double saldo;
  std::vector<Movimiento> movimientos;
  double pago;
  double restante;
};

class Recargos : public testing::TestWithParam<CasoDeRecargo> {};

TEST_P(Recargos, WhatIsPaidAndWhatIsLeft) {
  const CasoDeRecargo& caso = GetParam();
  const PagoAlVencimiento pago =
      CalculaRecargo(caso.liquidada, caso.caja, caso.ajustes, kMarzo, 20260315, caso.saldo, 2);
  std::vector<Movimiento> movimientos;
  for (const RCCTipo& movimiento : pago.movimientos) {
    movimientos.push_back({movimiento.Codigo, movimiento.Importe});
    EXPECT_EQ(movimiento.Fecha, 20260315);
  }
  EXPECT_EQ(movimientos, caso.movimientos);
  EXPECT_DOUBLE_EQ(pago.pago, caso.pago);
  EXPECT_DOUBLE_EQ(pago.saldo, caso.restante);
}

INSTANTIATE_TEST_SUITE_P(
    PagoDeCuotas, Recargos,
    testing::Values(
        CasoDeRecargo{"FirstDueDate", Liquidada(10000, 11000), 1, {}, 10000, {}, 10000, 0},
        CasoDeRecargo{"SecondDueDate", Liquidada(10000, 11000), 2, {}, 10000, {{ccRec1Vto, 1000}}, 11000, 0},
        CasoDeRecargo{"UpdateAndInterest",
                      Liquidada(10000),
                      kCajaDeAtraso,
                      {.actualizacion = 300, .interes = 50},
                      10000,
                      {{ccRecxAct, 300}, {ccRecxMora, 50}},
                      10350,
                      0},
        // Two thirds paid: a third of the fee comes to a cent less than what is left.
        CasoDeRecargo{
            "RoundingSettles", Liquidada(3333.33), kCajaDeAtraso, {.redondeo = 0.01}, 3333.34, {}, 3333.34, 0},
        CasoDeRecargo{"RoundingDownLeavesCents",
                      Liquidada(10000.40),
                      kCajaDeAtraso,
                      {.redondeo = -0.40},
                      10000.40,
                      {},
                      10000,
                      0.40},
        CasoDeRecargo{
            "Discount", Liquidada(10000), kCajaDeAtraso, {.descuento = 200}, 10000, {{ccDescto, 200}}, 9800, 0}),
    [](const testing::TestParamInfo<CasoDeRecargo>& caso) { return caso.param.nombre; });

TEST(PagoDeCuotas, ThePaymentsCode) {
  EXPECT_EQ(CodigoDePago(100, 0.40), ccPago);
  EXPECT_EQ(CodigoDePago(33.3333, 0), ccSaldo);
  EXPECT_EQ(CodigoDePago(50, 5000), ccParcial);
}

// Ana's March: 10000 by 10 March, 10 % more by 20 March.
class Pagos : public testing::Test {
 protected:
  Pagos() {
    escuela.Puebla();
    for (const int nivel : {1, 2}) escuela.FijaArancel(kMarzo, nivel, {10000});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}, {20260320, 10}});
    debito = escuela.Debita(kAna, kMarzo, 10000);
  }

  // Place, fee, value, percentage and date of payment, then Ana.
  Puesto& Paga(Puesto& puesto, std::string_view porcentaje = "100") { return Llena(puesto.Menu(161), porcentaje); }
  // The same on the form already open.
  static Puesto& Llena(Puesto& puesto, std::string_view porcentaje = "100") {
    puesto.Escribe("\r3/26\r\r").Tecla(CClear).Escribe(std::string(porcentaje) + "\r150326\r2-15\r");
    return puesto;
  }

  std::vector<RCCTipo> Pagados() const {
    std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
    std::erase(movimientos, debito);
    return movimientos;
  }

  Escuela escuela;
  RCCTipo debito;
};

// The keys that end other forms (paging, the record keys, the function keys) keep the cursor on this one.
TEST_F(Pagos, OnlyF2AsksForTheStudent) {
  Puesto puesto(escuela);
  puesto.Menu(161);
  const Punto enElLugarDePago = puesto.Cursor();
  for (const char tecla : {CAnt, CSig, CPgDn, CPgUp, CBusca, CF7, CBorra}) {
    puesto.Tecla(tecla);
    EXPECT_EQ(puesto.Cursor(), enElLugarDePago) << "key " << Ord(tecla);
  }
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Linea(21), HasSubstr("F6: Cambia Clave de Entrada"));
}

TEST_F(Pagos, PaidAtTheSecondDueDate) {
  Puesto puesto(escuela);
  Paga(puesto).Escribe("1-55\r");
  // The four boxes of the due dates, in the window that opens at column 4 of row 3: March's third due date is not
  // set, and the last box asks for the amount.
  const auto caja = [](std::string_view dentro) { return "│" + Izq(dentro, 14) + "│"; };
  EXPECT_EQ(puesto.Texto({4 + 1, 3 + 15}, 71),
            Junta({" ", caja(" " + Der("10.000,00", 11)), "  ", caja(" " + Der("11.000,00", 11)), "  ", caja(""), "  ",
                   caja("   ** ?? **")}));
  puesto.Tecla(CRight).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("PAGO TOTAL (100.00 %) - CANCELADO"));
  puesto.Tecla(CSave);
  ASSERT_THAT(Pagados(), SizeIs(2));
  EXPECT_EQ(Pagados()[0], (RCCTipo{.Doc = kAna,
                                   .Flia = 1,
                                   .Fecha = 20260315,
                                   .Codigo = ccRec1Vto,
                                   .Cuota = kMarzo,
                                   .NDebito = debito.NDebito,
                                   .RecNro = kRecibosPorSucursal + 55,
                                   .Importe = 1000}));
  EXPECT_EQ(Pagados()[1].Codigo, ccPago);
  EXPECT_EQ(Pagados()[1].Importe, 11000);
  EXPECT_EQ(Pagados()[1].LPago, lpCaja);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 0);
}

TEST_F(Pagos, HalfOfAFeeHalfPaidSettlesIt) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000);
  Puesto puesto(escuela);
  Paga(puesto, "50").Escribe("56\r").Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("PAGO PARCIAL ( 50.0000 %). - CANCELADO"));
  puesto.Tecla(CSave);
  ASSERT_THAT(Pagados(), SizeIs(2));
  EXPECT_EQ(Pagados()[1].Codigo, ccSaldo);
  EXPECT_EQ(Pagados()[1].Importe, 5000);
}

TEST_F(Pagos, MoreThanTheDebtIsRefused) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000);
  Puesto puesto(escuela);
  Paga(puesto).Escribe("56\r").Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Pago Exede la Deuda"));
  puesto.Tecla(CEsc).Tecla(CSave);
  EXPECT_THAT(Pagados(), SizeIs(1));
}

TEST_F(Pagos, ASettledFeeIsRefused) {
  escuela.Paga(kAna, kMarzo, 10000);
  Puesto puesto(escuela);
  Paga(puesto);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ya ha sido Cancelada"));
}

// Each pass of the form asks for a new student: the keys, the name, the debit and the receipt number of the last one
// are gone, whether its payment was recorded or not.
TEST_F(Pagos, EachPassStartsWithoutTheLastStudent) {
  const std::vector<std::function<void(Puesto&)>> casos = {
      [](Puesto& puesto) { Llena(puesto).Escribe("56\r").Tecla(CEnter).Tecla(CSave); },
      [](Puesto& puesto) { Llena(puesto).Escribe("56\r").Tecla(CEsc); },
      [](Puesto& puesto) { puesto.Escribe("\r4/26\r\r\r150326\r2-15\r").Tecla(CEsc); },  // April is not charged
  };
  // Rows 7, 9 and 11 of the window that opens at column 4 of row 3.
  const auto delAlumno = [](const Puesto& puesto) {
    return Junta({puesto.Texto({5, 10}, 72), puesto.Texto({5, 12}, 72), puesto.Texto({5, 14}, 72)});
  };
  for (size_t caso = 0; caso < casos.size(); ++caso) {
    Puesto puesto(escuela);
    const std::string vacio = delAlumno(puesto.Menu(161));
    EXPECT_THAT(vacio, HasSubstr(" Documento (T-NN): "));
    casos[caso](puesto);
    EXPECT_EQ(delAlumno(puesto), vacio) << "case " << caso;
  }
  EXPECT_THAT(Pagados(), SizeIs(1));
}

TEST_F(Pagos, LateAdjustmentsByHand) {
  Puesto puesto(escuela);
  Paga(puesto).Escribe("56\r").Tecla(CLeft).Tecla(CEnter).Escribe("\r300\r50").Tecla(CSave);
  // The amount to pay, at column 55 of row 14 of the window that opens at column 3 of row 6.
  EXPECT_EQ(puesto.Texto({3 + 55, 6 + 14}, 17), " [ " + Der("10.350,00", 11) + " ] ");
  puesto.Tecla(CSave);
  ASSERT_THAT(Pagados(), SizeIs(3));
  EXPECT_EQ(Pagados()[2].Importe, 10350);
}

}  // namespace
}  // namespace tizaro
