/*
 * Types keystrokes into a simulated workstation and checks what the voucher window shows and what
 * the tables then hold. Keys follow the window's order: operation, supplier if the operation asks
 * for one, date, type, number, detail, then lines of account and amount, until CSave stores the
 * voucher. The first fixture fills the accounts, operations and concepts that the typed codes
 * refer to, so a change there changes what the strings mean. Stored amounts are signed, debits
 * positive and credits negative, and the lines must add up to zero. A second fixture adds two
 * stored vouchers to search, change and delete.
 */
#include "tables/accounting/comprobantes.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/valores.h"
#include "util/texto.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// googletest builds a new fixture for each test. No voucher is stored here, so a test that saves
// one first finds it under code 1, as in CH.Busca(1) and Lineas(1).
class Comprobantes : public testing::Test {
 protected:
  Comprobantes() {
    escuela.AltaCuenta(100, 11010000, "CAJA");
    escuela.AltaCuenta(200, 21010000, "PROVEEDORES");
    // The last argument decides what a line on the account asks for: 300 opens the window of a
    // bank movement and 400 that of a cheque, while accounts without it go straight to the amount.
    escuela.AltaCuenta(300, 11020000, "BANCO NACION", Cta_Bancaria);
    escuela.AltaCuenta(400, 11030000, "VALORES A DEPOSITAR", Cta_Valores);
    escuela.AltaCuenta(500, 51010000, "LIBRERIA");
    escuela.AltaCuenta(510, 51020000, "LIMPIEZA");
    // Exists but takes no lines: with Imputable 'N' it is refused as CUENTA NO IMPUTABLE, a
    // different answer from the one for a code that is not in the table.
    Cuenta.Guarda({.LEGAJO = 900, .CODIGO = 50000000, .DESCRIPCION = "GASTOS", .Imputable = 'N', .TIPO = 1});
    // CIERRE 1 closes the voucher against Leg_Caja of the master and CIERRE 2 against Leg_Prove,
    // here accounts 100 and 200. Operations 3, 4 and 5 have no CIERRE, so their lines must be
    // typed until they add up to zero.
    COpera.Guarda({.NUMERO = 1, .DESCRIPCION = "PAGO CAJA", .ING_EGR = coEgreso, .CIERRE = 1});
    // PROVE_CLI makes the header ask for a supplier, and VENCIMIENTOS makes CSave open the window
    // of due dates before the voucher is stored.
    COpera.Guarda({.NUMERO = 2,
                   .DESCRIPCION = "COMPRA",
                   .ING_EGR = coEgreso,
                   .PROVE_CLI = 'X',
                   .VENCIMIENTOS = 'X',
                   .CIERRE = 2});
    COpera.Guarda({.NUMERO = 3, .DESCRIPCION = "COBRO", .ING_EGR = coIngreso, .MODO_VALORES = coVal_Entrada});
    // Takes both kinds of special line, so one voucher can move a cheque out of account 400 and
    // its amount into bank account 300.
    COpera.Guarda({.NUMERO = 4,
                   .DESCRIPCION = "DEPOSITO",
                   .ING_EGR = coEgreso,
                   .MODO_BANCO = coBco_Deposito,
                   .MODO_VALORES = coVal_Salida});
    COpera.Guarda(
        {.NUMERO = 5, .DESCRIPCION = "PAGO CHEQUE", .ING_EGR = coEgreso, .MODO_BANCO = coBco_Cheque, .PROVE_CLI = 'X'});
    Cpro.Guarda({.Numero = 1, .Descripcion = "FACTURA A"});
    BCodi.Guarda({.Numero = 10, .Descripcion = "CHEQUE", .ChDep = CD_Cheque, .Debe_Haber = DH_Haber});
    // Sets no Debe_Haber, and its lines come out as debits; FA_48 puts their accreditation two
    // days after the voucher, or on the next working day. Concept 30 gives credits dated the same
    // day.
    BCodi.Guarda({.Numero = 20, .Descripcion = "DEPOSITO", .ChDep = CD_Deposito, .FAcreditacion = FA_48});
    BCodi.Guarda({.Numero = 30,
                  .Descripcion = "GASTOS BCO",
                  .ChDep = CD_Otro,
                  .Debe_Haber = DH_Haber,
                  .FAcreditacion = FA_Inmediata});
    escuela.AltaProveedor(7, "PAPELERA SUR");
    RCMasterTipo master;
    master.Nombre = "COLEGIO SA";
    // The concept given to a cheque issued: its line is stored with Tipo 10 although nobody types
    // it.
    master.Bco_Cheque = 10;
    master.Cierre = {.Leg_Caja = 100, .Leg_Prove = 200};
    GrabaCMaster(master);
  }

  // Reads the lines back from the table, so a test checks what was saved and not what the screen
  // shows. A code without lines gives an empty list.
  std::vector<RCMovTipo> Lineas(int codigo) { return CMov.Con(codigo).Lista(); }

  // Members are initialised before the constructor's body runs, so the tables can be filled there.
  Escuela escuela;
};

// Screen rows of the voucher window: its first line, and the closing line below the ten of a page.
constexpr int kFilaDeLinea = 10;
constexpr int kFilaDeCierre = 21;
constexpr int kFilaDelDetalle = 6;
// Tells the state of the window: the tests find F6:Consulta here when no voucher is being typed,
// F2:Graba when there is one to save, and CONSULTA or INGRESO for a stored voucher or a new one.
constexpr int kFilaDeEstado = 23;

// The amount in the debit or the credit column of a row.
std::string Debe(const Puesto& puesto, int fila) { return Trim(puesto.Texto({53, fila}, 10)); }
// Amounts are shown without a sign in both columns, so the column is what tells a debit from a
// credit: a stored -150 reads as 150,00 here.
std::string Haber(const Puesto& puesto, int fila) { return Trim(puesto.Texto({64, fila}, 10)); }

TEST_F(Comprobantes, AVoucherWithAutomaticClosingIsSavedWithItsClosingLine) {
  Puesto puesto(escuela);
  // Fills operation 1, 16 March 2026, type 1, number 3-15 and the detail, then debits of 100 and
  // 50. The third line is not typed: the operation closes against account 100, and the window
  // works out the 150 on the credit side.
  puesto.Menu(36).Escribe("1\r160326\r1\r3-15\rResmas y trapos\r500\r100\r510\r50\r");
  EXPECT_THAT(puesto.Linea(kFilaDeCierre), HasSubstr("  100 CAJA"));
  EXPECT_EQ(Haber(puesto, kFilaDeCierre), "150,00");

  puesto.Tecla(CSave);
  // Both parts of the number are kept in one value: 3-15 becomes 3 times 100,000,000 plus 15.
  EXPECT_EQ(CH.Busca(1), (RCHTipo{.Codigo = 1,
                                  .Operacion = 1,
                                  .Fecha = 20260316,
                                  .Tipo = 1,
                                  .Numero = 3'0000'0015,
                                  .Detalle = "Resmas y trapos"}));
  const auto linea = [](int movimiento, int legajo, double importe) {
    return RCMovTipo{.Codigo = 1, .Movimiento = movimiento, .Legajo = legajo, .Fecha = 20260316, .Importe = importe};
  };
  // The closing line is stored as an ordinary row, numbered after the typed ones: 100 + 50 - 150 =
  // 0.
  EXPECT_THAT(Lineas(1), testing::ElementsAre(linea(0, 500, 100), linea(1, 510, 50), linea(2, 100, -150)));

  // The next voucher starts with the same header and no lines.
  EXPECT_THAT(puesto.Linea(kFilaDelDetalle), HasSubstr("Resmas y trapos"));
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), Not(HasSubstr("LIBRERIA")));
  EXPECT_THAT(puesto.Linea(kFilaDeEstado), HasSubstr("F6:Consulta"));
}

// ESC on a voucher being typed drops its header and shows the one the screen keeps: at first operation 1 of today,
// and after a save the header of the voucher saved.
TEST_F(Comprobantes, EscDropsTheHeaderTypedForTheOneKept) {
  Puesto puesto(escuela);
  // Joins the three rows of the header, so that one matcher can check that nothing of the dropped
  // header is left in them.
  const auto cabecera = [&puesto] { return puesto.Linea(4) + puesto.Linea(5) + puesto.Linea(kFilaDelDetalle); };
  puesto.Menu(36).Escribe("3\r150326\r1\r2-7\rCobro\r").Tecla(CEsc);
  EXPECT_THAT(cabecera(), AllOf(HasSubstr("PAGO CAJA"), HasSubstr(": 160326"), Not(HasSubstr("COBRO")),
                                Not(HasSubstr("150326")), Not(HasSubstr("FACTURA A")), Not(HasSubstr("Cobro"))));
  EXPECT_THAT(puesto.Linea(kFilaDeEstado), HasSubstr("F6:Consulta"));

  puesto.Escribe("1\r120326\r1\r3-15\rResmas y trapos\r500\r100\r").Tecla(CSave);
  // The two empty Enters accept the type and number offered from the voucher just saved. ESC must
  // then bring back that voucher's 12 March and its detail, not the defaults the window opened
  // with.
  puesto.Escribe("3\r170326\r\r\rCobro\r").Tecla(CEsc);
  EXPECT_THAT(cabecera(), AllOf(HasSubstr("PAGO CAJA"), HasSubstr(": 120326"), HasSubstr("FACTURA A"),
                                HasSubstr("Resmas y trapos"), Not(HasSubstr("COBRO")), Not(HasSubstr("170326"))));

  // What is saved next is what the screen shows.
  puesto.Escribe("\r\r\r\r\r510\r50\r").Tecla(CSave);
  // The five Enters accept operation, date, type, number and detail as shown, so this header
  // equals the one saved before except for its code.
  EXPECT_EQ(CH.Busca(2), (RCHTipo{.Codigo = 2,
                                  .Operacion = 1,
                                  .Fecha = 20260312,
                                  .Tipo = 1,
                                  .Numero = 3'0000'0015,
                                  .Detalle = "Resmas y trapos"}));
}

// Going back to change a purchase from PAPELERA SUR into a cash payment, which asks no supplier, drops the supplier and
// takes the cursor past it to the date.
TEST_F(Comprobantes, AnOperationWithoutSupplierDropsTheOneTypedAndPassesOverIt) {
  Puesto puesto(escuela);
  // Once the supplier is entered the cursor is on the date, so two CPrev go back over the supplier
  // to the operation.
  puesto.Menu(36).Escribe("2\r7\r").Tecla(CPrev, 2);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("PAPELERA SUR"));
  // The date is typed right after the operation. If the supplier were still asked for, 160326
  // would land in its field and every later value would be one field off.
  puesto.Escribe("1\r160326\r1\r3-15\rResmas\r500\r100\r");
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("PAPELERA SUR")));
  puesto.Tecla(CSave);
  // Compares the whole header, so a Proveedor of 7 left behind would show up here.
  EXPECT_EQ(
      CH.Busca(1),
      (RCHTipo{.Codigo = 1, .Operacion = 1, .Fecha = 20260316, .Tipo = 1, .Numero = 3'0000'0015, .Detalle = "Resmas"}));
}

TEST_F(Comprobantes, AnUnbalancedVoucherWithoutClosingIsRefusedUntilItAddsUp) {
  Puesto puesto(escuela);
  // An income starts on the credit side, and each line after on the side of the one before.
  puesto.Menu(36).Escribe("3\r160326\r1\r1-1\rCobro\r500\r100\r510\r50\r");
  EXPECT_EQ(Haber(puesto, kFilaDeLinea), "100,00");
  EXPECT_EQ(Haber(puesto, kFilaDeLinea + 1), "50,00");
  // Without a closing account the row shows code 0 and the amount still missing: credits of 100
  // and 50 need a debit of 150.
  EXPECT_THAT(puesto.Linea(kFilaDeCierre), HasSubstr("    0 * * TOTAL DE CONTROL * *"));
  EXPECT_EQ(Debe(puesto, kFilaDeCierre), "150,00");

  EXPECT_THAT(puesto.Tecla(CSave).Pantalla(), HasSubstr("El TOTAL DE CONTROL debe estar en cero."));
  // This ESC only closes the message. The two lines stay, and the cursor is ready for a third.
  puesto.Tecla(CEsc);
  EXPECT_FALSE(CH.Busca(1));

  // A zero in the credit column moves to the debit one.
  puesto.Escribe("100\r0\r150\r").Tecla(CSave);
  EXPECT_THAT(Lineas(1), testing::SizeIs(3));
  // Positive, so it was stored as a debit: -100 - 50 + 150 = 0.
  EXPECT_EQ(Lineas(1)[2].Importe, 150);
}

TEST_F(Comprobantes, AnAccountThatCannotTakeTheLineKeepsTheCursorThere) {
  Puesto puesto(escuela);
  // Account 12 is not in the table, 900 takes no lines, and 300 is valid but not in this
  // operation. After each refusal the next code is typed in the same field, without moving back to
  // it.
  puesto.Menu(36).Escribe("1\r160326\r1\r1-1\r\r12\r");
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("CUENTA INEXISTENTE"));
  EXPECT_THAT(puesto.Escribe("900\r").Linea(kFilaDeLinea), HasSubstr("CUENTA NO IMPUTABLE"));
  // Counted here because the refusals above may have beeped as well; only the difference matters.
  const int beeps = puesto.Beeps();
  puesto.Escribe("300\r");  // a bank account, in an operation that has no bank lines
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  EXPECT_EQ(puesto.Cursor().y, kFilaDeLinea);

  // Letters look the account up by its description.
  puesto.Escribe("lim\r").Tecla(CEnter).Escribe("20\r");
  // The letters found LIMPIEZA, Enter took it, and the 20 went in as its amount, so the row now
  // holds the code and not what was typed.
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("510 LIMPIEZA"));
}

TEST_F(Comprobantes, KeysWithNoUseInTheStateAreDroppedAndTheLinesStay) {
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("1\r160326\r1\r1-1\r\r500\r100\r");
  // CBusca and CBorra act on stored vouchers in other tests. With a line being typed they must
  // open nothing, or the line could be lost.
  puesto.Teclas({CF7, CF8, CF9, CBusca, CBorra, CAnt, CSig});
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Parámetros de Búsqueda")));
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("LIBRERIA"));
  EXPECT_FALSE(CH.Busca(1));

  // ESC drops what was typed, and a second one leaves.
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), Not(HasSubstr("LIBRERIA")));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(Comprobantes, ACheckIssuedShowsItsWholeNumberAndIsAlwaysACredit) {
  Puesto puesto(escuela);
  // Account 200 takes the debit of 1000 in its own row. Account 300 is a bank one and the
  // operation issues cheques, so it opens a window instead of moving on to the amount.
  puesto.Menu(36).Escribe("5\r7\r160326\r1\r1-20\rPago\r200\r1000\r300\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cheques Emitidos"));
  // The window asks for the accreditation date, Banco_Cheq, the cheque number and the amount. This
  // CSave only puts the line in the voucher; the one after it stores the voucher.
  puesto.Escribe("200326\r3\r12345678\r-1000").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(kFilaDeLinea + 1), HasSubstr("N:  3 12345678"));
  puesto.Tecla(CSave);
  EXPECT_EQ(Lineas(1).at(1), (RCMovTipo{.Codigo = 1,
                                        .Movimiento = 1,
                                        .Legajo = 300,
                                        .Tipo = 10,
                                        .Fecha = 20260316,
                                        .Banco_Cheq = 3,
                                        .Cheque = 12345678,
                                        .Acreditacion = 20260320,
                                        .Importe = -1000}));
}

TEST_F(Comprobantes, ABankMovementTakesItsSideAndItsAccreditationFromTheConcept) {
  Puesto puesto(escuela);
  // Thursday 19 March: 48 hours fall on Saturday, which moves to Monday.
  puesto.Menu(36).Escribe("4\r190326\r1\r1-2\r\r300\r20\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Fecha Acreditación : 230326"));
  // The third decimal does not reach the table: the line is stored as exactly 500, which the two
  // credits below can cancel.
  puesto.Escribe("500.004").Tecla(CSave);
  puesto.Escribe("300\r30\r25").Tecla(CSave);  // a credit concept, credited the same day
  // The line before was a credit, so 475 typed straight after the account goes to the credit side:
  // 500 - 25 - 475 = 0.
  puesto.Escribe("500\r475\r").Tecla(CSave);
  const auto lineas = Lineas(1);
  ASSERT_THAT(lineas, testing::SizeIs(3));
  EXPECT_EQ(std::tie(lineas[0].Tipo, lineas[0].Acreditacion, lineas[0].Importe), std::tuple(20, 20260323, 500.0));
  EXPECT_EQ(std::tie(lineas[1].Tipo, lineas[1].Acreditacion, lineas[1].Importe), std::tuple(30, 20260319, -25.0));
  EXPECT_EQ(lineas[2].Importe, -475);
}

TEST_F(Comprobantes, AChequeReceivedIsHeldForItsAmountAndOnlyOnOneLine) {
  // Gives the window a name to show for bank 11. For a bank that is not in this table it shows
  // DESCONOCIDO.
  Banco.Guarda({.NUMERO = 11, .NOMBRE = "BANCO PROVINCIA"});
  Puesto puesto(escuela);
  // The long code is read by position: bank 011, branch 022, postal code 1000 and cheque number
  // 12345678.
  puesto.Menu(36).Escribe("3\r160326\r1\r1-3\r\r400\r\r011022100012345678\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Banco   : BANCO PROVINCIA              Suc:  22"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("C.Postal: 1000             Cheque Nro: 12345678"));
  // The minus makes no difference: a cheque received is a debit, and both the line and the cheque
  // are stored with 250.
  puesto.Escribe("-250\rCuota de marzo\r").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("CH       1102212345678"));

  // The same cheque on a second line is refused.
  const int beeps = puesto.Beeps();
  puesto.Escribe("400\r\r011022100012345678\r");
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  // ESC gives up the repeated cheque, and the line is used for account 500. It starts on the debit
  // side, like the cheque before it, so the 0 moves on to the credit column, where the 250
  // balances the voucher.
  puesto.Tecla(CEsc).Escribe("500\r0\r250\r").Tecla(CSave);

  // The key joins bank, branch and number, 11, 022 and 12345678, and leaves the postal code to
  // Cpostal. Entrada_Codigo ties the cheque to voucher 1, and Acreditacion is the voucher's date
  // because no other was typed.
  EXPECT_EQ(Valor.Busca(1102212345678), (RValorTipo{.Numero = 1102212345678,
                                                    .Cpostal = 1000,
                                                    .Acreditacion = 20260316,
                                                    .Importe = 250,
                                                    .Entrada_Codigo = 1,
                                                    .Entrada_Fecha = 20260316,
                                                    .Entrada_Detalle = "Cuota de marzo"}));
  EXPECT_EQ(Lineas(1).at(0).Importe, 250);
}

TEST_F(Comprobantes, ADeliveredChequeLeavesForItsStoredAmount) {
  // A cheque has to be in this table before it can be delivered. The line takes its amount and
  // accreditation date from here, so neither is typed below.
  Valor.Guarda({.Numero = 1102212345678, .Cpostal = 1000, .Acreditacion = 20260320, .Importe = 250});
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("4\r160326\r1\r1-4\r\r400\r011022100012345678\r");
  // The stored amount fills its row of the cheque's window, which opens at column 20 of row 8.
  EXPECT_EQ(puesto.Texto({20 + 2, 8 + 7}, 49), Izq(" Importe : " + Der("250,00", 10), 49));
  puesto.Escribe("Al banco").Tecla(CSave);
  // The first CSave closes the bank window with a deposit of 250, a debit that offsets the
  // cheque's credit; the second stores the voucher.
  puesto.Escribe("300\r20\r250").Tecla(CSave).Tecla(CSave);
  const auto valor = Valor.Busca(1102212345678);
  EXPECT_EQ(std::tie(valor->Salida_Codigo, valor->Salida_Fecha, valor->Salida_Detalle),
            std::tuple(1, 20260316, std::string("Al banco")));
  // The sign belongs to the line and not to the cheque, whose own Importe is a plain 250.
  EXPECT_EQ(Lineas(1).at(0).Importe, -250);
  EXPECT_EQ(Lineas(1).at(0).Acreditacion, 20260320);
}

TEST_F(Comprobantes, AChequeAlreadyDeliveredIsRefusedAndOneOfAnUnknownBankIsTaken) {
  // The refusal names the date, type and number of the voucher in Salida_Codigo, so that code must
  // belong to a stored voucher. Number 7 has no first part and is shown as 0000-00000007.
  const int otro = escuela.Asienta({.Operacion = 4, .Fecha = 20260310, .Tipo = 1, .Numero = 7}, {});
  Valor.Guarda({.Numero = 1102212345678, .Importe = 250, .Salida_Codigo = otro});
  Valor.Guarda({.Numero = 9900100000001, .Cpostal = 1000, .Acreditacion = 20260320, .Importe = 80});
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("4\r160326\r1\r1-4\r\r400\r011022100012345678\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("El cheque pedido ya fue ingresado el día 10/03/26,"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("en el comprobante FACTURA A    0000-00000007"));

  // Bank 99, branch 1 and number 1 give the key 9900100000001. The cheque is taken because it is
  // in the table of cheques; its bank's name is not needed for that.
  puesto.Tecla(CEsc).Escribe("099001100000000001\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Banco   : DESCONOCIDO                  Suc:   1"));
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("CH       9900100000001"));
  EXPECT_EQ(Haber(puesto, kFilaDeLinea), "80,00");
}

TEST_F(Comprobantes, AChequeLineMovedOntoABankAccountIsNoLongerThatCheque) {
  Valor.Guarda({.Numero = 1102212345678, .Importe = 250});
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("4\r160326\r1\r1-4\r\r400\r011022100012345678\r").Tecla(CSave);
  // CPrev goes back from the second line to the cheque's. No amount is typed again: the 250
  // carries over, but changes from credit to debit because concept 20 decides the side now.
  puesto.Tecla(CPrev).Escribe("300\r20\r").Tecla(CSave);
  puesto.Escribe("500\r0\r250\r").Tecla(CSave);
  const auto lineas = Lineas(1);
  ASSERT_THAT(lineas, testing::SizeIs(2));
  EXPECT_EQ(std::tie(lineas[0].Legajo, lineas[0].Tipo, lineas[0].Cheque, lineas[0].Importe),
            std::tuple(300, 20, 0, 250.0));
  // No stored line carries the cheque's number any more, so the cheque must not be marked as
  // delivered.
  EXPECT_EQ(Valor.Busca(1102212345678)->Salida_Codigo, 0);
}

TEST_F(Comprobantes, APurchaseSpreadsItsTotalOverItsDueDates) {
  Puesto puesto(escuela);
  // Wednesday 1 March 2006; the second due date, a Sunday, moves to Monday 1 May.
  puesto.Menu(36).Escribe("2\r7\r010306\r1\r2-40\rInsumos\r500\r1000\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Detalle de Vencimientos"));
  // Days counted from the voucher's date: 30 gives 31 March, 60 gives Sunday 30 April and so 1
  // May, and 90 gives 30 May. The first two parts are rounded to 333.33 and the last takes the
  // rest, 333.34, so the total is still 1000.
  puesto.Escribe("30,60,90\r").Tecla(CSave);
  EXPECT_THAT(CDVto.Con(1).Lista(),
              testing::ElementsAre(RCDVtoTipo{1, 20060331, 333.33}, RCDVtoTipo{1, 20060501, 333.33},
                                   RCDVtoTipo{1, 20060530, 333.34}));
  EXPECT_EQ(Lineas(1).at(1).Legajo, 200);  // closed against the suppliers' account
}

TEST_F(Comprobantes, DecliningTheDueDatesGoesBackToTheVoucher) {
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("2\r7\r010306\r1\r2-40\r\r500\r1000\r").Tecla(CSave);
  // Ten due dates at the most.
  const int beeps = puesto.Beeps();
  puesto.Escribe("1,2,3,4,5,6,7,8,9,10,11\r");
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  puesto.Tecla(CEsc);
  // The voucher is stored only after the due dates are accepted, so leaving their window writes
  // nothing and the typed lines are still there.
  EXPECT_FALSE(CH.Busca(1));
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("LIBRERIA"));
}

TEST_F(Comprobantes, AnOccasionalSupplierIsStoredWithTheVoucher) {
  Puesto puesto(escuela);
  // Code 0 stands for a supplier without a record of its own, so a window asks for the name and
  // the tax number.
  puesto.Menu(36).Escribe("2\r0\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Proveedores Varios"));
  puesto.Escribe("KIOSCO PEPE\r20-12345678-9").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(4), HasSubstr("0 KIOSCO PEPE"));
  // The first CSave opens the due dates, which operation 2 asks for; the second accepts them empty
  // and stores the voucher.
  puesto.Escribe("160326\r1\r1-5\r\r500\r80\r").Tecla(CSave).Tecla(CSave);
  // The row is kept under the code of the voucher, not under the supplier's 0.
  EXPECT_EQ(ProVs.Busca(1), (RProVsTipo{1, "KIOSCO PEPE", "20-12345678-9"}));
}

TEST_F(Comprobantes, ASaveRefusedKeepsWhatWasTyped) {
  Puesto puesto(escuela);
  puesto.Menu(36).Escribe("3\r160326\r1\r1-3\r\r400\r\r011022100012345678\r250").Tecla(CSave);
  puesto.Escribe("500\r0\r250\r");
  // Another workstation receives the same cheque meanwhile.
  const int otro = escuela.Asienta({.Operacion = 3, .Fecha = 20260310, .Tipo = 1, .Numero = 7}, {});
  Valor.Guarda({.Numero = 1102212345678, .Importe = 250, .Entrada_Codigo = otro});
  EXPECT_THAT(puesto.Tecla(CSave).Pantalla(), HasSubstr("Este cheque ya fue ingresado el día 10/03/26"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("VALORES A DEPOSITAR"));
  EXPECT_THAT(puesto.Linea(kFilaDeEstado), HasSubstr("F2:Graba"));
  // Codes follow the highest one stored, so otro + 1 is the code the refused voucher would have
  // taken.
  EXPECT_THAT(Lineas(otro + 1), testing::IsEmpty());
}

// Starts with a voucher of March and one of April already stored. Their codes are kept because the
// tests look up, lock and delete them.
class ComprobantesGuardados : public Comprobantes {
 protected:
  ComprobantesGuardados() {
    // Entered as 510, 500, 100, which is not the order the screen uses, so the tests can tell that
    // the lines are sorted when shown and renumbered when a change is saved.
    marzo = escuela.Asienta(
        {.Operacion = 1, .Fecha = 20260305, .Tipo = 1, .Numero = 1'0000'0001, .Detalle = "Marzo"},
        {{.Legajo = 510, .Importe = 30}, {.Legajo = 500, .Importe = 20}, {.Legajo = 100, .Importe = -50}});
    abril = escuela.Asienta({.Operacion = 1, .Fecha = 20260402, .Tipo = 1, .Numero = 1'0000'0002, .Detalle = "Abril"},
                            {{.Legajo = 500, .Importe = 70}, {.Legajo = 100, .Importe = -70}});
    // Operation 1 asks for no due dates, but this one lets the tests check that they can be
    // viewed, survive a change and go with a deletion.
    CDVto.Graba({.Codigo = marzo, .Fecha = 20260405, .Importe = 50});
  }

  int marzo = 0;
  int abril = 0;
};

TEST_F(ComprobantesGuardados, AStoredVoucherIsFoundSteppedThroughAndDeleted) {
  Puesto puesto(escuela);
  // Searches from 1 March 2026, which both vouchers meet. Enter then takes the first of the list,
  // the one of 5 March.
  puesto.Menu(36).Tecla(CBusca).Escribe("010326").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Búsqueda de Comprobantes"));
  puesto.Tecla(CEnter);
  EXPECT_THAT(puesto.Linea(kFilaDeEstado), HasSubstr("CONSULTA"));
  // Debits first, by account.
  EXPECT_THAT(puesto.Linea(kFilaDeLinea), HasSubstr("500 LIBRERIA"));
  EXPECT_THAT(puesto.Linea(kFilaDeLinea + 2), HasSubstr("100 CAJA"));
  // Operation 1 closes by itself when typed, but the closing line of a stored voucher is already
  // among its lines, here CAJA, so this row goes back to the control total.
  EXPECT_THAT(puesto.Linea(kFilaDeCierre), HasSubstr("TOTAL DE CONTROL"));

  EXPECT_THAT(puesto.Tecla(CSig).Linea(kFilaDelDetalle), HasSubstr("Abril"));
  const int beeps = puesto.Beeps();
  EXPECT_THAT(puesto.Tecla(CSig).Linea(kFilaDelDetalle), HasSubstr("Abril"));
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  // Past the last voucher the walk stays on it: the first step back shows it again, the next one goes back.
  EXPECT_THAT(puesto.Tecla(CAnt).Linea(kFilaDelDetalle), HasSubstr("Abril"));
  EXPECT_THAT(puesto.Tecla(CAnt).Linea(kFilaDelDetalle), HasSubstr("Marzo"));
  EXPECT_EQ(puesto.Beeps(), beeps + 1);

  // The only due date, first in the window that opens at column 25 of row 11.
  EXPECT_EQ(puesto.Tecla(CF8).Texto({25 + 3, 11 + 4}, 21), "05/04/26 " + Der("50,00", 12));
  // What was typed over the header is not what is deleted, nor how the question names it.
  puesto.Tecla(CEsc).Escribe("\r\r\r9-9\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado del comprobante:"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("FACTURA A    0001-00000001"));
  puesto.Escribe("s");
  EXPECT_FALSE(CH.Busca(marzo));
  EXPECT_THAT(Lineas(marzo), testing::IsEmpty());
  EXPECT_THAT(CDVto.Con(marzo).Lista(), testing::IsEmpty());
  EXPECT_THAT(puesto.Linea(kFilaDeEstado), HasSubstr("INGRESO"));
}

TEST_F(ComprobantesGuardados, AChangeRewritesTheHeaderAndRenumbersTheLines) {
  Puesto puesto(escuela);
  puesto.Menu(36).Tecla(CBusca).Escribe("010326").Tecla(CSave).Tecla(CEnter);
  // Enter on a line opens its amount again: the first line goes from 20 to 25, and the cash line must follow.
  puesto.Escribe("\r\r\r\rMarzo corregido\r\r25\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("El TOTAL DE CONTROL debe estar en cero."));
  // ESC closes the message, CNext passes over the 510 line to the cash line, and Enter opens its
  // amount. With 55 the voucher adds up again: 25 + 30 - 55 = 0.
  puesto.Tecla(CEsc).Tecla(CNext).Escribe("\r55\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma la modificación del comprobante"));
  puesto.Escribe("s");
  EXPECT_EQ(CH.Busca(marzo)->Detalle, "Marzo corregido");
  const auto linea = [this](int movimiento, int legajo, double importe) {
    return RCMovTipo{
        .Codigo = marzo, .Movimiento = movimiento, .Legajo = legajo, .Fecha = 20260305, .Importe = importe};
  };
  // The lines are numbered in the order of the screen: account 500 was row 1 when the voucher was
  // stored and is row 0 now.
  EXPECT_THAT(Lineas(marzo), testing::ElementsAre(linea(0, 500, 25), linea(1, 510, 30), linea(2, 100, -55)));
  EXPECT_THAT(CDVto.Con(marzo).Lista(), testing::SizeIs(1));
}

TEST_F(ComprobantesGuardados, AVoucherAnotherWorkstationHoldsCanOnlyBeLookedAt) {
  OtroPuesto otro("MARTA");
  Tabla<RCHTipo> susCabeceras = otro.Abre(CH);
  RCHTipo cabecera{.Codigo = marzo};
  // The lock lasts as long as this object. The workstation under test is declared after it and
  // destroyed before it, so it never finds the voucher free.
  const Candado candado = susCabeceras.LockReg(cabecera);
  Puesto puesto(escuela);
  puesto.Menu(36).Tecla(CBusca).Escribe("010326").Tecla(CSave).Tecla(CEnter);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Registro bloqueado por MARTA"));
  puesto.Tecla(CEsc);
  EXPECT_EQ(puesto.Texto({3, 3}, 4), " ** ");
  // Neither a deletion nor a change is asked; the lock is tried again, and reported, after each key.
  EXPECT_THAT(puesto.Tecla(CBorra).Pantalla(), Not(HasSubstr("Confirma el borrado")));
  puesto.Tecla(CEsc).Escribe("\r\r\r\rPisado").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Confirma la modificación")));
  EXPECT_EQ(CH.Busca(marzo)->Detalle, "Marzo");
  EXPECT_THAT(Lineas(marzo), testing::SizeIs(3));
}

}  // namespace
}  // namespace tizaro
