/*
 * Tests the bank book of one account (menu 344) and the list of bank balances at a date (menu
 * 343). Both draw on the same entries, which differ in accreditation date, concept and cheque
 * number. The book is ordered and balanced by accreditation date, while the date of the entry
 * itself is secondary. The constructor stores concepts, accounts and supplier before the movements
 * that refer to them.
 */
#include "tables/accounting/bancos.h"

#include <gmock/gmock.h>

#include "libros.h"
#include "tables/accounting/cuentas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Bancos : public Libros {
 protected:
  Bancos() {
    // The same number as the concept CHEQUE EMITIDO stored below; the two have to stay equal.
    RCMaster.Bco_Cheque = 2;
    GrabaCMaster(RCMaster);
    BCodi.Guarda({.Numero = 1, .Descripcion = "DEPOSITO"});
    BCodi.Guarda({.Numero = 2, .Descripcion = "CHEQUE EMITIDO"});
    escuela.AltaCuenta(70, 11020100, "BANCO NACION", Cta_Bancaria, 1000);
    escuela.AltaCuenta(71, 11020200, "BANCO CIUDAD", Cta_Bancaria);
    escuela.AltaCuenta(10, 11010100, "CAJA");
    escuela.AltaProveedor(7, "LIBRERIA SUR");
    Movimiento({.Fecha = 20260305, .Detalle = "DEPOSITO EFECTIVO"}, 1, 20260305, 500);
    Movimiento({.Proveedor = 7, .Fecha = 20260304}, 2, 20260306, -200, 87654321);
    Movimiento({.Fecha = 20260306, .Detalle = "PAGO LUZ"}, 2, 20260306, -100, 77);
    Movimiento({.Fecha = 20260301}, 1, 20260302, 50);  // before the period
    Movimiento({.Fecha = 20260307}, 9, 20260307, 10);  // a concept that is not on file
    Movimiento({.Fecha = 20260320}, 1, 20260320, 1000);
  }

  // The bank line bears the concept, cheque and accreditation date, and account 10 takes the
  // opposite amount. The header keeps its own date, which may be earlier.
  void Movimiento(RCHTipo cabecera, int concepto, Fecha acreditacion, double importe, int64_t cheque = 0) {
    escuela.Asienta(
        cabecera, {{.Legajo = 70, .Tipo = concepto, .Cheque = cheque, .Acreditacion = acreditacion, .Importe = importe},
                   {.Legajo = 10, .Importe = -importe}});
  }

  // The first 17 columns hold both dates, accreditation and then movement. An empty saldo adds
  // nothing, so such a line ends after the credit column.
  static std::string Linea(std::string_view fecha, std::string_view cheque, std::string_view descripcion,
                           std::string_view debe, std::string_view haber, std::string_view saldo = "") {
    return Izq(fecha, 17) + (cheque.empty() ? Blancos(10) : " " + Der(cheque, 8) + " ") + Izq(descripcion, 24) +
           Der(debe, 15) + Der(haber, 15) + (saldo.empty() ? "" : Der(saldo, 15));
  }
};

// The opening 1.050,00 is 1000 plus the 50 accredited on 2 March. Two cheques fall on 6 March, and
// just the second shows the balance, 1550 - 200 - 100 = 1250. The movement date is printed where
// it differs from the accreditation. An unknown concept prints an error text, yet its 10 still
// counts.
TEST_F(Bancos, TheBankBookShowsTheBalanceAtTheEndOfEachAccreditationDay) {
  Puesto puesto(escuela);
  puesto.Menu(344).Escribe("70\r030326\r100326").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Libro de Banco "));
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre("\x1bM\x12LIBRO DE BANCO  -  " + Izq("COLEGIO DE PRUEBA", 48) + "-  16/03/26  -  Hoja:  1",
                  Guiones(96), "Cuenta: " + Izq("BANCO NACION", 30) + " | Desde el 03/03/26 hasta el 10/03/26.",
                  Guiones(96),
                  " Fecha    F.Mov.   Cheque  Descripcion                     Debe           Haber          Saldo",
                  Guiones(96), Linea("", "", "Saldo Anterior", "0,00", "", "1.050,00"),
                  Linea("05/03/26", "", "DEPOSITO", "500,00", "", "1.550,00"),
                  Linea("06/03/26 04/03/26", "87654321", "CHEQUE EMITIDO LIBRERIA ", "", "200,00"),
                  Linea("06/03/26", "77", "CHEQUE EMITIDO PAGO LUZ", "", "100,00", "1.250,00"),
                  Linea("07/03/26", "", "** E R R O R **", "10,00", "", "1.260,00"), Guiones(96).append("\f")));
}

// Account 10 was created without Cta_Bancaria, so it is refused with a beep and the form waits for
// another number. Account 71 is accepted, but has no movements to print.
TEST_F(Bancos, OnlyABankAccountHasABankBookAndAnEmptyPeriodPrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(344).Escribe("10\r").Tecla(CSave);
  EXPECT_GE(puesto.Beeps(), 1);
  // The refused account is not named beside the field, as if it had been taken.
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("CAJA")));
  EXPECT_THAT(puesto.Escribe("71\r").Pantalla(), HasSubstr("BANCO CIUDAD"));
  puesto.Escribe("010326\r310326").Tecla(CSave).Escribe("1");
  EXPECT_TRUE(puesto.LineasImpresas().empty());
}

// The 20 March deposit is after the date, which leaves 1050 + 500 - 200 - 100 + 10 = 1260. BANCO
// CIUDAD is listed although its balance is zero.
TEST_F(Bancos, TheBalancesListEveryBankAccountAtTheDate) {
  Puesto puesto(escuela);
  puesto.Menu(343).Escribe("100326").Tecla(CSave).Escribe("1");
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre("\x1bP\x12SALDOS DE CTAS. BANCARIAS - " + Izq("COLEGIO DE PRUEBA", 31) + "- 16/03/26 - Hoja:  1",
                  Guiones(80), " Legajo   Nombre de la Cuenta                            Saldo al 10/03/26",
                  Guiones(80), "\n    70   " + Izq("BANCO NACION", 46) + Der("1.260,00", 16),
                  "\n    71   " + Izq("BANCO CIUDAD", 46) + Der("0,00", 16), "\n" + Guiones(80) + "\f"));
}

}  // namespace
}  // namespace tizaro
