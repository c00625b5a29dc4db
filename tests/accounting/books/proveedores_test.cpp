/*
 * Checks the statement of one supplier (menu 334) and the list of supplier balances (menu 335).
 * Both start from the balance stored with the supplier and add the lines that vouchers post to the
 * suppliers account named in the master record. The fixture mixes vouchers that count, one whose
 * operation is not on account, one that misses that account and one dated after March, so a wrong
 * filter shows up as a wrong figure.
 */
#include "tables/accounting/proveedores.h"

#include <gmock/gmock.h>

#include "libros.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

class Proveedores : public Libros {
 protected:
  // Supplier 7 starts at -100; -300 makes -400, +200 makes -200, the voucher of 08/03 adds
  // nothing, and +1 comes after March.
  Proveedores() {
    // Account 20 is the one whose lines move a supplier's balance. The base class has already
    // stored the master record, so it must be stored again after this change.
    RCMaster.Cierre.Leg_Prove = 20;
    GrabaCMaster(RCMaster);
    // Operation 1 carries the on-account mark and operation 2 does not, which keeps the 999 of
    // 06/03 out of both reports.
    COpera.Guarda({.NUMERO = 1, .DESCRIPCION = "COMPRA", .CTACTE = 'X'});
    COpera.Guarda({.NUMERO = 2, .DESCRIPCION = "OTRA"});
    escuela.AltaCuenta(20, 21010100, "PROVEEDORES");
    escuela.AltaCuenta(40, 51010100, "LIBRERIA");
    escuela.AltaProveedor(7, "LIBRERIA SUR", -100);
    escuela.AltaProveedor(8, "PAPELERA", 50);
    escuela.AltaProveedor(9, "SIN SALDO");
    Voucher(1, 20260301, 1, 300'000'015, {{.Legajo = 20, .Importe = -300}, {.Legajo = 40, .Importe = 300}});
    Voucher(1, 20260305, 2, 5, {{.Legajo = 20, .Importe = 200}, {.Legajo = 40, .Importe = -200}});
    Voucher(2, 20260306, 2, 6, {{.Legajo = 20, .Importe = 999}, {.Legajo = 40, .Importe = -999}});  // not on account
    Voucher(1, 20260308, 1, 9, {{.Legajo = 40, .Importe = 10}, {.Legajo = 41, .Importe = -10}});
    Voucher(1, 20260401, 2, 10, {{.Legajo = 20, .Importe = 1}, {.Legajo = 40, .Importe = -1}});
  }

  // Books everything to supplier 7, so 8 and 9 keep the balance they were created with.
  void Voucher(int operacion, Fecha fecha, int tipo, int64_t numero, std::vector<RCMovTipo> lineas) {
    escuela.Asienta({.Operacion = operacion, .Proveedor = 7, .Fecha = fecha, .Tipo = tipo, .Numero = numero},
                    std::move(lineas));
  }

  std::vector<std::string> Imprime(int comando, std::string_view parametros) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(parametros).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }
};

TEST_F(Proveedores, TheStatementFollowsTheVouchersThatMoveTheAccount) {
  // Bold wraps the amount alone. The control codes take no column: 22 + 58 + 15 = 95, where the
  // voucher lines also end.
  const auto saldo = [](std::string_view fecha, std::string_view importe) {
    return "  Saldo al " + std::string(fecha) + " : " + Blancos(58) +
           "\x1b"
           "E" +
           Der(importe, 15) +
           "\x1b"
           "F";
  };
  // Opening on 03/03 takes in the voucher of 01/03: -100 - 300 = -400. The one of 06/03 leaves no
  // line at all, while that of 08/03 is listed with a zero debit.
  EXPECT_THAT(Imprime(334, "7\r030326\r310326"),
              ElementsAre("\x1bM\x12\x1b"
                          "C" +
                              std::string(1, '\0') + "\x0cRESUMEN DE CUENTA CORRIENTE  --  " +
                              Izq("EMPRESA DE PRUEBA", 33) + " -- 16/03/26 Hoja: 1",
                          Guiones(96), " Prove          :    7   " + Izq("LIBRERIA SUR", 30), Guiones(96),
                          "    Fecha    Tipo Comp.     Número                   Debe           Haber        Saldo",
                          Guiones(96), saldo("03/03/26", "-400,00"),
                          "  05/03/26   RECIBO       0000-00000005       " + Der("200,00", 15) + Blancos(17) + "  " +
                              Der("-200,00", 15),
                          // A voucher that does not touch the suppliers account moves nothing.
                          "  08/03/26   FACTURA A    0000-00000009       " + Der("0,00", 15) + Blancos(17) + "  " +
                              Der("-200,00", 15),
                          Guiones(96), " T O T A L  " + Blancos(34) + Der("200,00", 15) + "  " + Der("0,00", 15),
                          Guiones(96), saldo("31/03/26", "-200,00"), "\f"));
}

TEST_F(Proveedores, AStatementWithoutVouchersStillClosesWithTheBalance) {
  // No voucher means no heading and no opening line, and with no dates typed the closing date is
  // blank. The 50 is the balance supplier 8 was created with.
  const std::vector<std::string> impresas = Imprime(334, "8\r\r");
  EXPECT_THAT(
      impresas,
      ElementsAre(Guiones(96), " T O T A L  " + Blancos(34) + Der("0,00", 15) + "  " + Der("0,00", 15), Guiones(96),
                  "  Saldo al   /  /   : " + Blancos(58) +
                      "\x1b"
                      "E" +
                      Der("50,00", 15) +
                      "\x1b"
                      "F",
                  "\f"));
}

TEST_F(Proveedores, TheBalancesSplitDebtorsFromCreditors) {
  // Supplier 7 stands at -200 on 31/03 and prints as 200,00 in the credit column; 8 stands at 50
  // and goes under debit. Supplier 9, at zero, is left out.
  const std::vector<std::string> impresas = Imprime(335, "310326\r");
  // 6 heading lines, 2 suppliers, a rule, the total and the form feed.
  ASSERT_EQ(impresas.size(), 11);
  EXPECT_EQ(impresas[2], " Saldos computados al 31/03/26.");
  EXPECT_THAT(std::vector(impresas.begin() + 6, impresas.end()),
              ElementsAre("    7  " + Izq("LIBRERIA SUR", 40) + Blancos(16) + Der("200,00", 16),
                          "    8  " + Izq("PAPELERA", 40) + Der("50,00", 16), Guiones(80),
                          Izq(" T O T A L  ", 47) + Der("50,00", 16) + Der("200,00", 16), "\f"));
}

TEST_F(Proveedores, TheStatementNeedsASupplierOnFileAndTheBalancesADate) {
  Puesto puesto(escuela);
  // The refused 99 leaves the field open, so typing 7 next brings up the supplier.
  puesto.Menu(334).Escribe("99\r").Tecla(CSave);
  EXPECT_GE(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Escribe("7\r").Pantalla(), testing::HasSubstr("LIBRERIA SUR"));
  puesto.Tecla(CEsc);
  ASSERT_TRUE(puesto.EnElMenu());

  // The counter keeps the beeps of the first half, so the date check has to compare against this
  // starting value.
  const int beeps = puesto.Beeps();
  // A date of 0 counts as none: saving beeps once and the form stays until CEsc.
  puesto.Menu(335).Escribe("0\r").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  EXPECT_FALSE(puesto.EnElMenu());
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
