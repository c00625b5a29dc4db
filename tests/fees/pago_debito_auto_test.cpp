#include "fees/debits/pago_debito_auto.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "fees/calc/saldo.h"
#include "fees/debits/debitos_adicionales.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);

// March costs 10000, due on 10 March, and Ana's code takes 500 off it for paying on time; April (11000 for Ana, also
// with the discount) has no due dates yet. Beto has paid 4000 of his March. Families 1 (Ana and Beto, 250.50 extra)
// and 2 (Carla) pay by debit; family 3 (Dario) does not.
class PagoDebitoAuto : public testing::Test {
 protected:
  PagoDebitoAuto() {
    escuela.Puebla();
    for (const int nivel : {1, 2, 3}) escuela.FijaArancel(kMarzo, nivel, {10000, 500});
    for (const int nivel : {1, 2, 3}) escuela.FijaArancel(kAbril, nivel, {11000, 500});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
    escuela.Cambia(kAna,
                   [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[3] = ana.Info(Ciclo_Actual).Codigo[4] = "PD"; });
    for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario}) escuela.Debita(alumno, kMarzo, 10000);
    escuela.Debita(kAna, kAbril, 11000);
    escuela.Paga(kBeto, kMarzo, 4000);
    for (const int numero : {1, 2}) {
      RFliaTipo familia = Flia.Busca(numero).value();
      familia.Debito_Auto = 'X';
      familia.Debito_Tarjeta = numero == 1 ? "4507-1234" : "";
      familia.Debito_Cliente = "77";
      EXPECT_TRUE(Flia.Guarda(familia));
    }
    TDebAdic adicionales{};
    adicionales[0] = {1, 250.50};
    GrabaAdic(adicionales);
    primerRecibo = kContadorDeRecibos.Propuesto();
  }

  // Today's payments and discounts of a student.
  std::vector<RCCTipo> Pagos(DocTipo alumno) const {
    std::vector<RCCTipo> pagos;
    for (const RCCTipo& m : escuela.Movimientos(alumno))
      if (m.Fecha == kHoyDePrueba && m.Codigo >= ccPago) pagos.push_back(m);
    return pagos;
  }

  static RCCTipo Movimiento(DocTipo alumno, int flia, int codigo, Cuota cuota, double importe, int ndebito,
                            int64_t recibo) {
    return {.Doc = alumno,
            .Flia = flia,
            .Fecha = kHoyDePrueba,
            .Codigo = codigo,
            .Cuota = cuota,
            .NDebito = ndebito,
            .RecNro = recibo,
            .Importe = importe,
            .LPago = lpDebAuto};
  }

  // The foot of the list: the marked families' fees, their extra debits and the sum, each in 12 columns.
  std::string Totales() const { return puesto.Texto({2, 21}, 77); }
  static std::string Totales(std::string_view debitos, std::string_view adicionales, std::string_view total) {
    return Junta(
        {" Total Débitos:", Der(debitos, 12), "  │ Total Adic.:", Der(adicionales, 12), "  │ Total:", Der(total, 12)});
  }

  Puesto& AlaLista() { return static_cast<Puesto&>(puesto.Menu(153).Escribe("3/26..4/26").Tecla(CSave)); }

  Escuela escuela;
  Puesto puesto{escuela};
  int primerRecibo = 0;
};

TEST_F(PagoDebitoAuto, EachOwedFeeOfAConfirmedFamilyIsPaidWithAReceiptOfItsOwn) {
  AlaLista();
  // The rows fill the window from its first column: the tick, the card in 16, the family in 4 and the name.
  EXPECT_EQ(puesto.Texto({2, 5}, 36), "√ 45071234" + std::string(8, ' ') + "    1 ALVAREZ JUAN");
  // Ana's 9500 and 11000 and Beto's 6000; Carla's 10000.
  EXPECT_EQ(Totales(), Totales("36.500,00", "250,50", "36.750,50"));
  puesto.Tecla(CSave);

  const std::vector<RCCTipo> ana = Pagos(kAna);
  ASSERT_THAT(ana, SizeIs(3));
  const int64_t reciboDeMarzo = ana[0].RecNro;
  const int64_t reciboDeAbril = ana[1].RecNro;
  const int ndebitoAbril = BuscaDebito(kAna, kAbril)->NDebito;
  const int ndebitoMarzo = BuscaDebito(kAna, kMarzo)->NDebito;
  EXPECT_EQ(ana[0], Movimiento(kAna, 1, ccPago, kMarzo, 9500, ndebitoMarzo, reciboDeMarzo));
  // April has no first due date, so no price to discount from: the whole balance is paid.
  EXPECT_EQ(ana[1], Movimiento(kAna, 1, ccPago, kAbril, 11000, ndebitoAbril, reciboDeAbril));
  EXPECT_EQ(ana[2], Movimiento(kAna, 1, ccDtoxTerm, kMarzo, 500, ndebitoMarzo, reciboDeMarzo));
  const std::vector<RCCTipo> beto = Pagos(kBeto);
  ASSERT_THAT(beto, SizeIs(1));
  EXPECT_EQ(beto[0].Codigo, ccSaldo);
  EXPECT_EQ(beto[0].Importe, 6000);
  ASSERT_THAT(Pagos(kCarla), SizeIs(1));
  EXPECT_EQ(Pagos(kCarla)[0].Importe, 10000);
  EXPECT_THAT(Pagos(kDario), SizeIs(0));

  std::vector<int64_t> recibos = {reciboDeMarzo, reciboDeAbril, beto[0].RecNro, Pagos(kCarla)[0].RecNro};
  std::ranges::sort(recibos);
  EXPECT_EQ(recibos, (std::vector<int64_t>{primerRecibo, primerRecibo + 1, primerRecibo + 2, primerRecibo + 3}));
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), primerRecibo + 3);
  const std::string impreso = puesto.Impreso();
  EXPECT_THAT(impreso, HasSubstr("PAGO PARCIAL DE CUOTA (60.0000 %) - SALDO.        [X]"));
  // The discount shows on March's receipt, and April's is its charge lines alone.
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains(Izq("ITEM 2", 30) + Der("500,00", 10) + Blancos(5 + 20) + Der("-500,00", 10)));
  EXPECT_THAT(lineas, Contains(Izq("ITEM 1", 30) + Der("11.000,00", 10) + Blancos(5 + 20) + Der("11.000,00", 10)));
  EXPECT_THAT(impreso, Not(HasSubstr("Ajuste x Redondeo")));
}

TEST_F(PagoDebitoAuto, WhatWasDebitedIsPaidEvenAfterThePriceChanged) {
  escuela.FijaArancel(kMarzo, 3, {9800});
  AlaLista().Tecla(CSave);
  ASSERT_THAT(Pagos(kCarla), SizeIs(1));
  EXPECT_EQ(Pagos(kCarla)[0].Importe, 10000);
  const std::string impreso = puesto.Impreso();
  EXPECT_THAT(impreso,
              HasSubstr("\r\n" + Izq("ITEM 1", 30) + Der("9.800,00", 10) + Blancos(5 + 20) + Der("9.800,00", 10) +
                        "\r\n" + Izq("Ajuste x Redondeo", 30) + Blancos(10 + 5 + 20) + Der("200,00", 10) + "\r\n"));
  // An added line gives the total the width of a line's, as at the desk; the other two due dates are blank.
  const std::string sinFecha = Blancos(8 + 3 + 11);
  EXPECT_THAT(puesto.LineasImpresas(),
              Contains("10/03/26" + Blancos(3) + Der("10.000,00", 10) + Blancos(5) + sinFecha + Blancos(5) + sinFecha));
}

TEST_F(PagoDebitoAuto, AnUnmarkedFamilyIsNotPaidAndLeavesTheTotals) {
  AlaLista().Tecla(CNext).Escribe(" ");
  EXPECT_EQ(Totales(), Totales("26.500,00", "250,50", "26.750,50"));
  puesto.Tecla(CSave);
  EXPECT_THAT(Pagos(kCarla), SizeIs(0));
  EXPECT_THAT(Pagos(kAna), SizeIs(3));
}

TEST_F(PagoDebitoAuto, EscapeFromTheListPostsNothing) {
  AlaLista().Tecla(CEsc);
  EXPECT_THAT(Pagos(kAna), SizeIs(0));
  EXPECT_EQ(kContadorDeRecibos.Propuesto(), primerRecibo);
}

TEST_F(PagoDebitoAuto, ARepeatedMovementKeepsNothingOfItsFeeAndUsesNoNumber) {
  escuela.Movimiento(kAna, ccDtoxTerm, kMarzo, 0, kHoyDePrueba);
  AlaLista().Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Comprobante de Pago repetido"));
  puesto.Tecla(CEsc);
  const std::vector<RCCTipo> ana = Pagos(kAna);
  ASSERT_THAT(ana, SizeIs(2));  // April, and the old discount
  EXPECT_EQ(ana[0].Cuota, kAbril);
  EXPECT_EQ(ana[1].Importe, 0);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), primerRecibo + 2);
  EXPECT_THAT(puesto.Impreso(), Not(HasSubstr("9.500,00")));
}

// Abandoned before Ana's April: March stays paid with the last number stored, and nobody else is paid.
TEST_F(PagoDebitoAuto, AbandonedPrintingStopsThePosting) {
  AlaLista().Interrumpe(CParada, 2).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  const std::vector<RCCTipo> ana = Pagos(kAna);
  ASSERT_THAT(ana, SizeIs(2));  // March's payment and discount
  EXPECT_EQ(ana[0].Cuota, kMarzo);
  EXPECT_THAT(Pagos(kBeto), SizeIs(0));
  EXPECT_THAT(Pagos(kCarla), SizeIs(0));
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), primerRecibo);
  EXPECT_THAT(puesto.Impreso(), Not(HasSubstr("CASTRO CARLA")));
}

TEST_F(PagoDebitoAuto, TheListCanBeSortedByFamilyOrCardKeepingItsMarks) {
  AlaLista().Tecla(CNext).Escribe(" ").Tecla(CBusca).Escribe("3\r");
  // Carla's family has no card, so it comes first, still unmarked.
  EXPECT_THAT(puesto.Linea(5), HasSubstr("    2 CASTRO JUAN"));
  EXPECT_THAT(puesto.Linea(5), Not(HasSubstr("√")));
  EXPECT_THAT(puesto.Linea(6), HasSubstr("√"));
  puesto.Tecla(CBusca).Escribe("1\r");
  EXPECT_THAT(puesto.Linea(5), HasSubstr("ALVAREZ JUAN"));
}

}  // namespace
}  // namespace tizaro
