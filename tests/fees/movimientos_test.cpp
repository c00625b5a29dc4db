#include "fees/cashier/movimientos.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const Cuota kMarzo(3, 2026);

// Ana's March charge and payment, and Beto's payment of the same day, which follows hers in the account's order.
class Movimientos : public testing::Test {
 protected:
  Movimientos() {
    escuela.Puebla();
    debito = escuela.Debita(kAna, kMarzo, 10000);  // on 1 March, debit 1
    pago = escuela.Paga(kAna, kMarzo, 10000);      // on 5 March, receipt 1
    escuela.Paga(kBeto, kMarzo, 8000);
  }

  std::vector<char> Log() const {
    std::vector<char> operaciones;
    for (const RLogCCTipo& fila : LogCC.Todos()) operaciones.push_back(fila.LOG_OPERACION);
    return operaciones;
  }

  std::vector<RLogCCTipo> Filas() const { return LogCC.Todos().Lista(); }

  Escuela escuela;
  RCCTipo debito;
  RCCTipo pago;
};

// Ana on the screen, the cursor on the date.
Puesto& DeAna(Puesto& puesto) { return static_cast<Puesto&>(puesto.Menu(146).Escribe("2-15\r")); }

TEST_F(Movimientos, ANewMovementIsAddedAndLogged) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("200326\r8\r3/26\r1\r1-9\r500\r2").Tecla(CSave);
  const auto nuevo = CC.Busca(kAna, 20260320, ccParcial, kMarzo);
  ASSERT_TRUE(nuevo);
  EXPECT_EQ(*nuevo, (RCCTipo{.Doc = kAna,
                             .Flia = 1,
                             .Fecha = 20260320,
                             .Codigo = ccParcial,
                             .Cuota = kMarzo,
                             .NDebito = 1,
                             .RecNro = kRecibosPorSucursal + 9,
                             .Importe = 500,
                             .LPago = lpCaja}));
  ASSERT_THAT(Filas(), SizeIs(1));
  EXPECT_EQ(Filas()[0].LOG_OPERACION, ofAlta);
  EXPECT_EQ(Filas()[0].LogRec, *nuevo);
}

TEST_F(Movimientos, AnExistingOneChangesItsAmount) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("050326\r7\r3/26\r1\r1\r9500\r2").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Existe en el archivo"));
  puesto.Escribe("M");
  EXPECT_EQ(CC.Busca(kAna, 20260305, ccPago, kMarzo)->Importe, 9500);
  const std::vector<RLogCCTipo> filas = Filas();
  ASSERT_THAT(filas, SizeIs(2));
  EXPECT_EQ(filas[0].LOG_OPERACION, ofModif);
  EXPECT_EQ(filas[0].LogRec.Importe, 10000);
  EXPECT_EQ(filas[1].LOG_OPERACION, ofModif);
  EXPECT_EQ(filas[1].LogRec.Importe, 9500);
}

TEST_F(Movimientos, AnotherDebitNumberIsNoChange) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("050326\r7\r3/26\r2\r1\r9500\r2").Tecla(CSave).Escribe("m");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Modificación No Permitida"));
  puesto.Tecla(CEsc);
  EXPECT_EQ(CC.Busca(kAna, 20260305, ccPago, kMarzo), pago);
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Movimientos, OnlyAMovementBroughtUpIsDeleted) {
  Puesto puesto(escuela);
  DeAna(puesto).Tecla(CBorra);
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Escribe("010326\r0\r3/26").Tecla(CBusca).Tecla(CBorra).Escribe("n");
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(2));
  puesto.Escribe("2-15\r010326\r0\r3/26").Tecla(CBusca).Tecla(CBorra).Escribe("s");
  EXPECT_THAT(escuela.Movimientos(kAna), ElementsAre(pago));
  EXPECT_THAT(Log(), ElementsAre(ofBaja));
}

TEST_F(Movimientos, StepsStayWithinTheStudent) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("010326\r0\r3/26").Tecla(CBusca).Tecla(CSig);
  EXPECT_THAT(puesto.Linea(14), HasSubstr(": 050326"));
  const int beeps = puesto.Beeps();
  puesto.Tecla(CSig);
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  EXPECT_THAT(puesto.Linea(14), HasSubstr(": 050326"));
  puesto.Tecla(CAnt);
  EXPECT_THAT(puesto.Linea(14), HasSubstr(": 010326"));
}

// Beto's document is the account's last, so past his last movement the table ends: the walk stays on that movement,
// and the first step back reads it again. After Ana's last comes Beto's, and there the step back goes back (above).
TEST_F(Movimientos, PastTheAccountsLastMovementTheFirstStepBackShowsItAgain) {
  escuela.Debita(kBeto, kMarzo, 8000);
  Puesto puesto(escuela);
  puesto.Menu(146).Escribe("1-7\r010326\r0\r3/26").Tecla(CBusca).Tecla(CSig);
  ASSERT_THAT(puesto.Linea(14), HasSubstr(": 050326"));
  const int beeps = puesto.Beeps();
  puesto.Tecla(CSig).Tecla(CSig);
  EXPECT_EQ(puesto.Beeps(), beeps + 2);
  EXPECT_THAT(puesto.Tecla(CAnt).Linea(14), HasSubstr(": 050326"));
  EXPECT_THAT(puesto.Tecla(CAnt).Linea(14), HasSubstr(": 010326"));
  EXPECT_EQ(puesto.Beeps(), beeps + 2);
}

// Typing another date over the charge brought up leaves nothing to delete, but the steps still go from the charge.
TEST_F(Movimientos, AKeyTypedOverStepsFromTheMovementBroughtUp) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("010326\r0\r3/26").Tecla(CBusca).Tecla(CClear).Escribe("200326\r");
  const int beeps = puesto.Beeps();
  puesto.Tecla(CBorra);
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(2));
  puesto.Tecla(CSig);
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  EXPECT_THAT(puesto.Linea(14), HasSubstr(": 050326"));
}

// After her last movement comes Beto's, which is not offered.
TEST_F(Movimientos, ASearchOffersOnlyTheStudentsOwn) {
  Puesto puesto(escuela);
  DeAna(puesto).Escribe("020326\r0\r3/26").Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("para ver los demás"));
  puesto.Escribe("v");
  EXPECT_THAT(puesto.Linea(14), HasSubstr(": 050326"));
  puesto.Escribe("060326\r").Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("No Existe en el archivo"));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("para ver los demás")));
}

}  // namespace
}  // namespace tizaro
