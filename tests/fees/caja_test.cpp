#include "fees/cashier/caja.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "util/contador.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);

// March's one charge as the receipt lists it: the item, its amount in the fee table, no scholarship, and what is paid.
const std::string kCargoDeMarzo =
    Izq("ITEM 1", 30) + Der("10.000,00", 10) + Blancos(5) + Blancos(20) + Der("10.000,00", 10);

// Ana (level 2, number 15) owes March: 10000, due on 10 March with nothing more to pay after it; today is 16 March.
class Caja : public testing::Test {
 protected:
  Caja() {
    escuela.Puebla();
    for (const int nivel : {1, 2}) {
      escuela.FijaArancel(kMarzo, nivel, {10000});
      escuela.FijaArancel(kAbril, nivel, {11000});
    }
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}});
    debito = escuela.Debita(kAna, kMarzo, 10000);
  }

  // Ana's March on the form, with the cursor on the percentage.
  Puesto& AMarzo(Puesto& puesto) { return static_cast<Puesto&>(puesto.Menu(152).Escribe("2-15\r3/26\r\r\r")); }

  // Her movements after the charge.
  std::vector<RCCTipo> Pagos() const {
    std::vector<RCCTipo> movimientos = escuela.Movimientos(kAna);
    std::erase(movimientos, debito);
    return movimientos;
  }

  Escuela escuela;
  RCCTipo debito;
};

TEST_F(Caja, ACashPaymentIsRecordedAndItsReceiptPrinted) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirmación de Pago"));
  puesto.Escribe("123456\rNACION\r").Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(1));
  const RCCTipo pago = Pagos()[0];
  EXPECT_EQ(pago, (RCCTipo{.Doc = kAna,
                           .Flia = 1,
                           .Fecha = kHoyDePrueba,
                           .Codigo = ccPago,
                           .Cuota = kMarzo,
                           .NDebito = debito.NDebito,
                           .RecNro = 1,
                           .Importe = 10000,
                           .LPago = lpCaja}));
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 1);
  const std::string recibo = puesto.Impreso();
  EXPECT_THAT(recibo, HasSubstr("123456"));
  EXPECT_THAT(recibo, HasSubstr("NACION"));
  EXPECT_THAT(recibo, HasSubstr("[X]"));
  EXPECT_THAT(puesto.LineasImpresas(), Contains(kCargoDeMarzo));
  // The next student is asked for.
  EXPECT_EQ(puesto.Texto({25, 8}, 30), std::string(30, ' '));
}

// The printers are the numbered files of IMPRESOS, on a disk that fills up after the payment is recorded: the box
// names the receipt's file and why it cannot be written, F2 prints it once there is room, and ESC leaves the payment
// recorded without its receipt and without an empty file for the spooler.
TEST_F(Caja, AReceiptThatTheDiskCannotTakeIsToldByItsFile) {
  escuela.Debita(kBeto, kMarzo, 10000);
  DiscoAveriado disco;
  Puesto puesto(escuela, {.disco = &disco});
  disco.FallaEnImpresos(ENOSPC);
  AMarzo(puesto).Tecla(CF8).Tecla(CSave);
  // The box at the foot of the screen, from column 2 to 55 and row 20 to 24.
  EXPECT_THAT(puesto.Texto({3, 21}, 52), HasSubstr("ATENCION !!! : No se pudo grabar la impresión"));
  EXPECT_EQ(puesto.Texto({3, 22}, 52), Izq("     IMPRESOS/000001.PRN: el disco está lleno.", 52));
  EXPECT_THAT(puesto.Texto({3, 23}, 52), HasSubstr("F2: Reintenta    ESC: Aborta"));
  EXPECT_THAT(Pagos(), SizeIs(1));
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("IMPRESOS/000001.PRN: el disco está lleno."));
  disco.Repara();
  puesto.Tecla(CSave);
  ASSERT_THAT(puesto.Trabajos(), SizeIs(1));
  EXPECT_THAT(puesto.LineasImpresas(), Contains(kCargoDeMarzo));

  disco.FallaEnImpresos(ENOSPC);
  puesto.Escribe("1-7\r3/26\r\r\r").Tecla(CF8).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("IMPRESOS/000002.PRN: el disco está lleno."));
  puesto.Tecla(CEsc);
  EXPECT_THAT(escuela.Movimientos(kBeto), SizeIs(2));
  EXPECT_THAT(puesto.Trabajos(), SizeIs(1));
  EXPECT_FALSE(std::filesystem::exists(escuela / "IMPRESOS" / "000002.PRN"));
  EXPECT_THAT(puesto.Texto({25, 8}, 30), std::string(30, ' '));  // the next student is asked for
}

// A receipt makes the folder IMPRESOS again when it is gone, here on a full disk: the box names the folder and why,
// nothing is recorded, and F2 once there is room goes on with the payment.
TEST_F(Caja, AFolderOfReceiptsThatTheDiskCannotMakeIsNamed) {
  DiscoAveriado disco;
  Puesto puesto(escuela, {.disco = &disco});
  ASSERT_TRUE(std::filesystem::remove(escuela / "IMPRESOS"));
  AMarzo(puesto);
  disco.FallaEnImpresos(ENOSPC);
  puesto.Tecla(CF8);
  EXPECT_THAT(puesto.Texto({3, 21}, 52), HasSubstr("ATENCION !!! : No se pudo grabar la impresión"));
  EXPECT_EQ(puesto.Texto({3, 22}, 52), Izq("     IMPRESOS: el disco está lleno.", 52));
  EXPECT_THAT(Pagos(), IsEmpty());
  disco.Repara();
  puesto.Tecla(CSave).Tecla(CSave);
  EXPECT_THAT(Pagos(), SizeIs(1));
  EXPECT_THAT(puesto.LineasImpresas(), Contains(kCargoDeMarzo));
}

TEST_F(Caja, F2OnlyPrintsAndTakesTheNumber) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CSave);
  EXPECT_THAT(Pagos(), IsEmpty());
  EXPECT_THAT(puesto.LineasImpresas(), Contains(kCargoDeMarzo));
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 1);
}

TEST_F(Caja, ASettledFeeIsRefused) {
  escuela.Paga(kAna, kMarzo, 10000);
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ya ha sido Cancelada"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  EXPECT_THAT(Pagos(), SizeIs(1));
}

// May has no amounts in the fee tables: it was charged at another fee's value, and is priced at nothing on its own.
TEST_F(Caja, AFeePricedAtNothingIsNotTakenAsPaid) {
  const Cuota mayo(5, 2026);
  escuela.Debita(kAna, mayo, 10000);
  Puesto puesto(escuela);
  puesto.Menu(152).Escribe("2-15\r5/26\r\r\r").Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("El Importe a cobrar es cero"));
  puesto.Tecla(CEsc).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  EXPECT_THAT(Pagos(), SizeIs(1));  // May's charge alone

  // At the value of March, the fee is paid in full.
  puesto.Escribe("2-15\r5/26\r3/26\r3/26\r").Tecla(CF8).Tecla(CSave);
  const std::vector<RCCTipo> pagos = Pagos();
  ASSERT_THAT(pagos, SizeIs(2));
  const RCCTipo& pago = pagos[0].Codigo == ccPago ? pagos[0] : pagos[1];
  EXPECT_EQ(std::tie(pago.Codigo, pago.Cuota, pago.Importe), std::tuple(ccPago, mayo, 10000.0));
}

// May has no amounts in the fee tables. Whatever key or screen would take a payment of it, nothing is taken: no
// receipt is printed or numbered, no charge numbered, and the account is as it was.
struct CobroDeNada {
  const char* nombre;
  std::optional<double> debito;  // of May, when it was charged
  std::function<void(Puesto&)> cobra;
};

class CobrosDeNada : public Caja, public testing::WithParamInterface<CobroDeNada> {};

TEST_P(CobrosDeNada, AreRefused) {
  const CobroDeNada& caso = GetParam();
  if (caso.debito) escuela.Debita(kAna, Cuota(5, 2026), *caso.debito);
  const std::vector<RCCTipo> antes = escuela.Movimientos(kAna);
  Puesto puesto(escuela);
  caso.cobra(puesto);
  puesto.Tecla(CSave);  // as if to confirm the payment
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("El Importe a cobrar es cero, revise el Valor de la Cuota."));
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Importe a cobrar")));
  EXPECT_EQ(escuela.Movimientos(kAna), antes);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 0);
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 0);
}

// The cashier's May of Ana, charged at 0,00, paid with `tecla`.
std::function<void(Puesto&)> EnCaja(char tecla) {
  return [tecla](Puesto& puesto) { puesto.Menu(152).Escribe("2-15\r5/26\r\r\r").Tecla(tecla); };
}

// Place, fee and its value, then the percentage and the date of payment; Ana; then the receipt number in 161.
std::function<void(Puesto&)> Registrado(int comando) {
  return [comando](Puesto& puesto) {
    puesto.Menu(comando).Escribe(comando == 161 ? "\r5/26\r\r" : "\r5/26\r5/26\r150326\r").Tecla(CClear);
    puesto.Escribe(comando == 161 ? "100\r150326\r2-15\r56\r" : "100\r1-77\r2-15\r");
  };
}

INSTANTIATE_TEST_SUITE_P(
    Caja, CobrosDeNada,
    testing::Values(CobroDeNada{"PrintOnly", 0, EnCaja(CSave)}, CobroDeNada{"Documents", 0, EnCaja(CF7)},
                    CobroDeNada{"CashOrCheque", 0, EnCaja(CF8)}, CobroDeNada{"AutomaticDebit", 0, EnCaja(CF9)},
                    // Only the box of a late payment has room for it; its adjustments are left empty.
                    CobroDeNada{"PaymentEntry", 10000,
                                [](Puesto& puesto) {
                                  Registrado(161)(puesto);
                                  puesto.Tecla(CEnter).Tecla(CSave);
                                }},
                    CobroDeNada{"AdvancePayment", std::nullopt, Registrado(162)},
                    CobroDeNada{"SARAdvancePayment", std::nullopt, Registrado(163)}),
    [](const testing::TestParamInfo<CobroDeNada>& caso) { return caso.param.nombre; });

// A cancellation takes the whole fee: what is left to pay is nothing, and that is recorded and printed.
TEST_F(Caja, ACancellationLeavesNothingToPayAndIsRecorded) {
  Puesto puesto(escuela);
  AMarzo(puesto).Escribe(std::string(7, '\r')).Teclas({CNext, CNext}).Escribe(" ").Tecla(CF8).Tecla(CSave);
  const std::vector<RCCTipo> pagos = Pagos();
  ASSERT_THAT(pagos, SizeIs(2));
  EXPECT_EQ(std::tie(pagos[0].Codigo, pagos[0].Importe, pagos[0].RecNro), std::tuple(ccPago, 0.0, 1));
  EXPECT_EQ(std::tie(pagos[1].Codigo, pagos[1].Importe, pagos[1].RecNro), std::tuple(ccDtoxAnulacion, 10000.0, 1));
  EXPECT_THAT(puesto.Impreso(), HasSubstr("[X]"));
}

// A discount typed in the box of a late payment may leave nothing to pay.
TEST_F(Caja, ADiscountOfTheWholeFeeAtPaymentEntryIsRecorded) {
  Puesto puesto(escuela);
  puesto.Menu(161).Escribe("\r3/26\r\r").Tecla(CClear).Escribe("100\r150326\r2-15\r56\r");
  puesto.Tecla(CLeft).Tecla(CEnter).Escribe("\r\r\r10000").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("CANCELADO"));
  puesto.Tecla(CSave);
  const std::vector<RCCTipo> pagos = Pagos();
  ASSERT_THAT(pagos, SizeIs(2));
  EXPECT_EQ(std::tie(pagos[0].Codigo, pagos[0].Importe), std::tuple(ccPago, 0.0));
  EXPECT_EQ(std::tie(pagos[1].Codigo, pagos[1].Importe), std::tuple(ccDescto, 10000.0));
}

TEST_F(Caja, AFeeNeverChargedIsRefusedInItsField) {
  Puesto puesto(escuela);
  puesto.Menu(152).Escribe("2-15\r4/26\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Débito Inexistente"));
  puesto.Tecla(CEsc).Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Débito Inexistente"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

// 60 % was paid before: what is left is 40 %.
TEST_F(Caja, PercentageZeroSettlesWhatIsLeft) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 6000);
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CClear).Escribe("0").Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(2));
  EXPECT_EQ(Pagos()[1].Codigo, ccSaldo);
  EXPECT_EQ(Pagos()[1].Importe, 4000);
  EXPECT_THAT(puesto.Impreso(), HasSubstr("PAGO PARCIAL DE CUOTA (40.0000 %) - SALDO."));
}

TEST_F(Caja, TheWholeFeeOverAPartialPaymentIsRefused) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 6000);
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("supera al Saldo de Cuenta"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(Pagos(), SizeIs(1));
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  EXPECT_THAT(puesto.Linea(15), HasSubstr("Porcent. de Pago  :   0.0000"));
}

TEST_F(Caja, NoPartialPaymentsAskedWithPercentageZero) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CClear).Escribe("0").Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("se registran Pagos Parciales"));
  puesto.Tecla(CSave).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(1));
  EXPECT_EQ(Pagos()[0].Codigo, ccPago);
  EXPECT_EQ(Pagos()[0].Importe, 10000);
}

TEST_F(Caja, DocumentsAddTheirInterest) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF7).Escribe("250").Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(2));
  EXPECT_EQ(Pagos()[0].Codigo, ccIntxDoc);
  EXPECT_EQ(Pagos()[0].Importe, 250);
  EXPECT_EQ(Pagos()[0].LPago, 0);
  EXPECT_EQ(Pagos()[1].Importe, 10250);
  EXPECT_EQ(Pagos()[1].LPago, lpDocumento);
}

TEST_F(Caja, TheCardOnFileIsOffered) {
  RFliaTipo familia = Flia.Busca(1).value();
  familia.Debito_Tarjeta = "4509001122";
  ASSERT_TRUE(Flia.Refo(familia));
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF9);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("VISA B.C.A. 4509001122"));
  puesto.Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(1));
  EXPECT_EQ(Pagos()[0].LPago, lpDebAuto);
}

// Update to April's value, and 6 days of arrears typed at 0.5 % a day: 1000, then 3 % of 11000.
TEST_F(Caja, UpdateAndArrearsGoWithThePayment) {
  Puesto puesto(escuela);
  puesto.Menu(152).Escribe("2-15\r3/26\r\r4/26\r\r\r\r6\r0.5").Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(3));
  EXPECT_EQ(Pagos()[0].Codigo, ccRecxAct);
  EXPECT_EQ(Pagos()[0].Importe, 1000);
  EXPECT_EQ(Pagos()[1].Codigo, ccRecxMora);
  EXPECT_EQ(Pagos()[1].Importe, 330);
  EXPECT_EQ(Pagos()[2].Importe, 11330);
  for (const RCCTipo& pago : Pagos()) EXPECT_EQ(pago.RecNro, 1);
  EXPECT_THAT(puesto.Impreso(), HasSubstr("ONCE MIL TRESCIENTOS TREINTA"));
}

TEST_F(Caja, APrintKeyStraightAfterTheFeeChargesItsValue) {
  Puesto puesto(escuela);
  puesto.Menu(152).Escribe("2-15\r3/26").Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(1));
  EXPECT_EQ(Pagos()[0].Importe, 10000);
}

TEST_F(Caja, TheBreakdownShowsTheLinesAndTheTotal) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CBusca);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Concepto            Importe 100%"));
  // The total sits at the foot of the breakdown's window, which opens at column 3 of row 7.
  EXPECT_EQ(puesto.Texto({3 + 55, 7 + 14}, 16), " [  10.000,00 ] ");
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Importe 100%")));
  EXPECT_THAT(Pagos(), IsEmpty());
}

// The balance computed after F6 is no longer one once the user types another percentage.
TEST_F(Caja, ATypedPercentageIsNoLongerABalancePayment) {
  escuela.Movimiento(kAna, ccParcial, kMarzo, 6000);
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CClear).Escribe("0").Tecla(CBusca).Tecla(CEsc);
  puesto.Tecla(CNext, 3).Tecla(CClear).Escribe("20").Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(2));
  EXPECT_EQ(Pagos()[1].Codigo, ccParcial);
  EXPECT_EQ(Pagos()[1].Importe, 2000);
}

TEST_F(Caja, APaymentTakenMeanwhileElsewhereStopsThisOne) {
  Puesto puesto(escuela);
  AMarzo(puesto).Tecla(CF8);
  escuela.Movimiento(kAna, ccParcial, kMarzo, 5000);
  puesto.Tecla(CSave);
  // The message and its keys end inside the frame of the window from column 9 to 71, rows 12 to 18.
  EXPECT_EQ(puesto.Texto({10, 14}, 62), Izq("  La cuota cambió en otro puesto: nada se grabó.", 61) + "║");
  EXPECT_THAT(puesto.Texto({10, 16}, 62), testing::EndsWith("Revise la Cta. Cte. y presione ESC." + Blancos(13) + "║"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(Pagos(), SizeIs(1));
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST_F(Caja, TwoDesksLeftWithTheSameNumberGetTwo) {
  escuela.Debita(kBeto, kMarzo, 10000);
  Puesto puesto(escuela);
  Puesto otro(escuela);
  AMarzo(puesto);
  otro.Menu(152).Escribe("1-7\r3/26\r\r\r");
  puesto.Tecla(CF8).Tecla(CSave);
  otro.Tecla(CF8).Tecla(CSave);
  EXPECT_EQ(Pagos()[0].RecNro, 1);
  EXPECT_THAT(escuela.Movimientos(kBeto), Contains(testing::Field(&RCCTipo::RecNro, 2)));
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 2);
}

}  // namespace
}  // namespace tizaro

namespace tizaro {
namespace {

// Family 1 owes Ana's March and 60 % of Beto's.
TEST_F(Caja, AFamilysFeesOneAfterAnother) {
  escuela.Debita(kBeto, kMarzo, 10000);
  escuela.Movimiento(kBeto, ccParcial, kMarzo, 4000);
  Puesto puesto(escuela);
  puesto.Menu(152).Tecla(CF7).Escribe("1\r").Tecla(CSave).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Restan 2 cuotas a imprimir."));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ ANA"));
  puesto.Tecla(CF8).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Restan 1 cuotas a imprimir."));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ BETO"));
  puesto.Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(Pagos(), SizeIs(1));
  EXPECT_EQ(Pagos()[0].Importe, 10000);
  EXPECT_EQ(Pagos()[0].RecNro, 1);
  const std::vector<RCCTipo> beto = escuela.Movimientos(kBeto);
  ASSERT_THAT(beto, SizeIs(3));
  EXPECT_EQ(beto[2].Codigo, ccSaldo);
  EXPECT_EQ(beto[2].Importe, 6000);
  EXPECT_EQ(beto[2].RecNro, 2);
  EXPECT_THAT(puesto.Trabajos(), SizeIs(2));
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Restan")));
}

// A receipt of the batch that the printer cannot take is told while its student is still on the form; the next fee
// comes up once that receipt is printed or given up.
TEST_F(Caja, ABatchReceiptThePrinterRefusesIsToldBeforeTheNextFee) {
  escuela.Debita(kBeto, kMarzo, 10000);
  DiscoAveriado disco;
  Puesto puesto(escuela, {.disco = &disco});
  puesto.Menu(152).Tecla(CF7).Escribe("1\r").Tecla(CSave).Tecla(CEnter);
  disco.FallaEnImpresos(ENOSPC);
  puesto.Tecla(CF8).Tecla(CSave);
  ASSERT_THAT(puesto.Pantalla(), HasSubstr("IMPRESOS/000001.PRN: el disco está lleno."));
  // Rows 6 and 8 of the window that opens at column 4 of row 2.
  EXPECT_EQ(puesto.Texto({25, 8}, 30), Izq("ALVAREZ ANA", 30));
  EXPECT_THAT(puesto.Texto({5, 10}, 72), HasSubstr("Restan 2 cuotas a imprimir."));
  disco.Repara();
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Trabajos(), SizeIs(1));
  EXPECT_EQ(puesto.Texto({25, 8}, 30), Izq("ALVAREZ BETO", 30));
  EXPECT_THAT(puesto.Texto({5, 10}, 72), HasSubstr("Restan 1 cuotas a imprimir."));
}

// A fee of the batch comes onto the form checked as if typed: March is due on 10 March, the list updates to today, 16
// March, and the cursor waits on the 6 days late.
TEST_F(Caja, ABatchFeeComesCheckedUpToItsDaysLate) {
  Puesto puesto(escuela);
  puesto.Menu(152).Tecla(CF7).Escribe("1\r").Tecla(CSave).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Vencimiento    : 100326"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Días de Mora      : 6___"));
}

// The family's first fee is of a student since deleted: it is passed over, and Ana's comes up.
TEST_F(Caja, ABatchPassesOverAStudentWhoIsGone) {
  constexpr DocTipo kIdo{kDocDni, 40'000'001};
  escuela.Inscribe(kIdo, "ALVAREZ IDO", 1, 201, 30);
  escuela.Debita(kIdo, kMarzo, 10000);
  ASSERT_TRUE(Alumno.Borra(Alumno.Busca(kIdo, {Al_Completo, Ciclo_Actual}).value()));
  Puesto puesto(escuela);
  puesto.Menu(152).Tecla(CF7).Escribe("1\r").Tecla(CSave).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Restan 1 cuotas a imprimir."));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ ANA"));
  EXPECT_GE(puesto.Beeps(), 1);
}

}  // namespace
}  // namespace tizaro
