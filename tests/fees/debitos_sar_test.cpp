#include "fees/cashier/debitos_sar.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

const Cuota kMarzo(3, 2026);

// March is worth 10000 at every level; the debit goes at March's value.
class DebitosSAR : public testing::Test {
 protected:
  DebitosSAR() {
    escuela.Puebla();
    for (const int nivel : {1, 2, 3}) escuela.FijaArancel(kMarzo, nivel, {10000});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
  }

  void Corre() {
    Puesto puesto(escuela);
    puesto.Menu(164).Escribe("010326\r310326\r3").Tecla(CSave);
    pantalla = puesto.Pantalla();
  }

  static std::vector<int> Codigos(const std::vector<RCCTipo>& movimientos) {
    std::vector<int> codigos;
    for (const RCCTipo& movimiento : movimientos) codigos.push_back(movimiento.Codigo);
    return codigos;
  }

  Escuela escuela;
  std::string pantalla;
};

// A payment that another workstation holds keeps its student's debit back, and says who holds it; the others go on,
// and running it again later writes what was kept back.
TEST_F(DebitosSAR, APaymentHeldElsewhereIsLeftForLater) {
  const RCCTipo deAna = escuela.Movimiento(kAna, ccParcial, kMarzo, 10000);
  escuela.Movimiento(kBeto, ccParcial, kMarzo, 6000);
  {
    const Retenida<RCCTipo> pago(CC, deAna);
    ASSERT_TRUE(pago.candado);
    Puesto puesto(escuela);
    puesto.Menu(164).Escribe("010326\r310326\r3").Tecla(CSave);
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("Registro bloqueado por MARTA"));
    puesto.Tecla(CEsc);
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("1 débitos no pudieron grabarse"));
    EXPECT_EQ(Codigos(escuela.Movimientos(kAna)), std::vector<int>{ccParcial});
    EXPECT_EQ(Codigos(escuela.Movimientos(kBeto)), (std::vector<int>{ccDebito, ccParcial}));
  }
  Corre();
  EXPECT_EQ(Codigos(escuela.Movimientos(kAna)), (std::vector<int>{ccDebito, ccPago}));
  EXPECT_EQ(Codigos(escuela.Movimientos(kBeto)), (std::vector<int>{ccDebito, ccParcial}));
}

// The fee whose value is charged shows its number and, after it on the row, its year (here the school year's 126).
TEST_F(DebitosSAR, TheValueFeeShowsItsNumberAndYear) {
  Puesto puesto(escuela);
  puesto.Menu(164).Escribe("010326\r310326\r3\r");
  // Row 4 of the window that opens at column 4 of row 12.
  EXPECT_EQ(puesto.Texto({4 + 2, 12 + 4}, 38), " Débito a Valor Cuota Nro.  : " + Der("3", 2) + " / 126");
}

TEST_F(DebitosSAR, EachPaymentGetsItsCharge) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 10000);
  escuela.Movimiento(kBeto, ccParcial, kMarzo, 6000);
  escuela.Debita(kCarla, kMarzo, 10000);
  escuela.Movimiento(kCarla, ccParcial, kMarzo, 4000);
  // Dario is no longer in the school this year.
  escuela.Movimiento(kDario, ccParcial, kMarzo, 10000);
  escuela.Cambia(kDario, [](TAlumno& dario) { dario.Info(Ciclo_Actual).Nivel = 0; });
  Corre();

  const std::vector<RCCTipo> ana = escuela.Movimientos(kAna);
  ASSERT_EQ(Codigos(ana), (std::vector<int>{ccDebito, ccPago}));
  EXPECT_EQ(ana[1].Importe, 10000);
  EXPECT_EQ(ana[0], (RCCTipo{.Doc = kAna,
                             .Flia = 1,
                             .Fecha = 20260305,
                             .Codigo = ccDebito,
                             .Cuota = kMarzo,
                             .NDebito = 1,
                             .Importe = 10000}));
  const std::vector<RCCTipo> beto = escuela.Movimientos(kBeto);
  ASSERT_EQ(Codigos(beto), (std::vector<int>{ccDebito, ccParcial}));
  EXPECT_EQ(beto[0].Importe, 10000);
  EXPECT_EQ(beto[0].NDebito, 2);
  EXPECT_EQ(beto[1].Importe, 6000);
  EXPECT_THAT(escuela.Movimientos(kCarla), testing::SizeIs(2));
  EXPECT_EQ(Codigos(escuela.Movimientos(kDario)), (std::vector<int>{ccParcial}));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 2);
}

TEST_F(DebitosSAR, TwoPaymentsOfOneFeeGetOneCharge) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000, 20260305);
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000, 20260310);
  Corre();
  EXPECT_EQ(Codigos(escuela.Movimientos(kAna)), (std::vector<int>{ccDebito, ccParcial, ccParcial}));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 1);
}

TEST_F(DebitosSAR, NoPaymentsInTheRange) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000, 20260405);
  Corre();
  EXPECT_THAT(pantalla, HasSubstr("No se encontraron Pagos S.A.R"));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 0);
}

TEST_F(DebitosSAR, AllAlreadyCharged) {
  escuela.Debita(kAna, kMarzo, 10000);
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000);
  Corre();
  EXPECT_THAT(pantalla, HasSubstr("Débitos Existentes"));
}

}  // namespace
}  // namespace tizaro
