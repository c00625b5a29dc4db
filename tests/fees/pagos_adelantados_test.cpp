#include "fees/cashier/pagos_adelantados.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const Cuota kAbril(4, 2026);
constexpr Fecha kPagado = 20260315;

// Ana's April, not charged yet: 10000 by 10 April, 10 % more by 20 April.
class PagosAdelantados : public testing::Test {
 protected:
  PagosAdelantados() {
    escuela.Puebla();
    for (const int nivel : {1, 2}) escuela.FijaArancel(kAbril, nivel, {10000});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}, {20260420, 10}});
  }

  // Place 2, April at its own value, paid on 15 March under receipt 1-77, by Ana; then the boxes.
  Puesto& Paga(Puesto& puesto, int comando, std::string_view porcentaje = "100") {
    return Llena(puesto.Menu(comando), porcentaje);
  }
  // The same on the form already open.
  static Puesto& Llena(Puesto& puesto, std::string_view porcentaje) {
    puesto.Escribe("\r4/26\r4/26\r150326\r").Tecla(CClear);
    puesto.Escribe(std::string(porcentaje) + "\r1-77\r2-15\r");
    return puesto;
  }

  Escuela escuela;
};

TEST_F(PagosAdelantados, TheFeeIsChargedWithItsPayment) {
  Puesto puesto(escuela);
  Paga(puesto, 162).Tecla(CEnter).Tecla(CSave).Tecla(CSave);
  const std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
  ASSERT_THAT(movimientos, SizeIs(2));
  EXPECT_EQ(movimientos[0], (RCCTipo{.Doc = kAna,
                                     .Flia = 1,
                                     .Fecha = kPagado,
                                     .Codigo = ccDebito,
                                     .Cuota = kAbril,
                                     .NDebito = 1,
                                     .Importe = 10000}));
  EXPECT_EQ(movimientos[1], (RCCTipo{.Doc = kAna,
                                     .Flia = 1,
                                     .Fecha = kPagado,
                                     .Codigo = ccPago,
                                     .Cuota = kAbril,
                                     .RecNro = kRecibosPorSucursal + 77,
                                     .Importe = 10000,
                                     .LPago = lpCaja}));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 1);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 0);
}

TEST_F(PagosAdelantados, HalfPaidChargesTheWholeFee) {
  Puesto puesto(escuela);
  Paga(puesto, 162, "50").Tecla(CEnter).Tecla(CSave).Tecla(CSave);
  const std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
  ASSERT_THAT(movimientos, SizeIs(2));
  EXPECT_EQ(movimientos[0].Importe, 10000);
  EXPECT_EQ(movimientos[1].Codigo, ccParcial);
  EXPECT_EQ(movimientos[1].Importe, 5000);
}

TEST_F(PagosAdelantados, SARRecordsOnlyAPartialPayment) {
  Puesto puesto(escuela);
  Paga(puesto, 163).Tecla(CEnter).Tecla(CSave).Tecla(CSave);
  const std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
  ASSERT_THAT(movimientos, SizeIs(1));
  EXPECT_EQ(movimientos[0].Codigo, ccParcial);
  EXPECT_EQ(movimientos[0].Importe, 10000);
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 0);
}

TEST_F(PagosAdelantados, SecondDueDateAndADiscount) {
  Puesto puesto(escuela);
  Paga(puesto, 162).Tecla(CRight).Tecla(CEnter).Escribe("200").Tecla(CSave);
  // The amount to pay, at column 55 of row 14 of the window that opens at column 3 of row 7.
  EXPECT_EQ(puesto.Texto({3 + 55, 7 + 14}, 17), " [ " + Der("10.800,00", 11) + " ] ");
  puesto.Tecla(CSave);
  const std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
  ASSERT_THAT(movimientos, SizeIs(4));
  EXPECT_EQ(movimientos[0].Codigo, ccDebito);
  EXPECT_EQ(movimientos[1].Codigo, ccRec1Vto);
  EXPECT_EQ(movimientos[1].Importe, 1000);
  EXPECT_EQ(movimientos[2].Codigo, ccPago);
  EXPECT_EQ(movimientos[2].Importe, 10800);
  EXPECT_EQ(movimientos[3].Codigo, ccDescto);
  EXPECT_EQ(movimientos[3].Importe, 200);
}

// Each pass of the form asks for a new student: the keys and the name of the last one are gone, whether its payment
// was recorded or not.
TEST_F(PagosAdelantados, EachPassStartsWithoutTheLastStudent) {
  struct Caso {
    int comando;
    const char* porcentaje;
    std::vector<char> teclas;
  };
  // Rows 8 and 10 of the window that opens at column 4 of row 3.
  const auto delAlumno = [](const Puesto& puesto) { return puesto.Texto({5, 11}, 72) + puesto.Texto({5, 13}, 72); };
  // In this order, since a charge recorded by the normal kind refuses the rest.
  for (const Caso& caso : {Caso{163, "100", {CEnter, CSave, CSave}}, Caso{162, "100", {CEsc}}, Caso{162, "0", {CEsc}},
                           Caso{162, "100", {CEnter, CSave, CSave}}}) {
    Puesto puesto(escuela);
    const std::string vacio = delAlumno(puesto.Menu(caso.comando));
    EXPECT_THAT(vacio, HasSubstr(" Documento (T-NN): "));
    Llena(puesto, caso.porcentaje);
    for (const char tecla : caso.teclas) puesto.Tecla(tecla);
    EXPECT_EQ(delAlumno(puesto), vacio) << caso.comando << " at " << caso.porcentaje << " %";
  }
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(3));
}

TEST_F(PagosAdelantados, AChargedFeeIsRefused) {
  escuela.Debita(kAna, kAbril, 10000);
  Puesto puesto(escuela);
  Paga(puesto, 162);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("No es Cuota Adelantada"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(1));
}

TEST_F(PagosAdelantados, NoPartToPayIsRefused) {
  Puesto puesto(escuela);
  Paga(puesto, 162, "0");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("debe ser mayor que 0"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(escuela.Movimientos(kAna), IsEmpty());
}

TEST_F(PagosAdelantados, ANegativePartChargesTheWholeFeeAndRefunds) {
  Puesto puesto(escuela);
  Paga(puesto, 162, "-50").Tecla(CEnter).Tecla(CSave).Tecla(CSave);
  const std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
  ASSERT_THAT(movimientos, SizeIs(2));
  EXPECT_EQ(movimientos[0].Codigo, ccDebito);
  EXPECT_EQ(movimientos[0].Importe, 10000);
  EXPECT_EQ(movimientos[1].Codigo, ccParcial);
  EXPECT_EQ(movimientos[1].Importe, -5000);
}

// The other workstation charges April while this one shows the breakdown.
TEST_F(PagosAdelantados, AChargeMadeMeanwhileElsewhereStopsIt) {
  Puesto puesto(escuela);
  Paga(puesto, 162).Tecla(CEnter).Tecla(CSave);
  escuela.Debita(kAna, kAbril, 10000);
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("cambió en otro puesto"));
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(1));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 0);
}

}  // namespace
}  // namespace tizaro
