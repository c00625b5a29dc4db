/*
 * Prints the ledger of one account through menu option 372 and compares it line by line. The
 * fixture stores a small set of balanced vouchers, and each test chooses its part of them by the
 * account and dates it types. Linea(), Saldo() and Encabezado() rebuild the expected layout, so a
 * change of format is made there and not in the tests. Unlike a form that closes, this one stays
 * open after printing, and Imprime() checks that.
 */
#include <gmock/gmock.h>

#include "libros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class Mayor : public Libros {
 protected:
  // CAJA opens with 1000 and positive amounts are debits, so its balance runs 1000 + 200 = 1200, -
  // 150 = 1050, + 50 = 1100, and the zero line leaves it there.
  Mayor() {
    escuela.AltaCuenta(10, 11010100, "CAJA", 1, 1000);
    escuela.AltaCuenta(20, 21010100, "PROVEEDORES");
    escuela.AltaProveedor(7, "LIBRERIA SUR");
    escuela.Asienta({.Fecha = 20260302, .Tipo = 2, .Numero = 4, .Detalle = "APERTURA"},
                    {{.Legajo = 10, .Importe = 200}, {.Legajo = 20, .Importe = -200}});
    // Prints as 0003-00000015: the last eight digits are the number and what stands above them is
    // the prefix.
    escuela.Asienta({.Proveedor = 7, .Fecha = 20260305, .Tipo = 1, .Numero = 300'000'015},
                    {{.Legajo = 20, .Importe = 150}, {.Legajo = 10, .Importe = -150}});
    escuela.Asienta({.Fecha = 20260320, .Tipo = 2, .Numero = 5, .Detalle = "COBRO"},
                    {{.Legajo = 10, .Importe = 50}, {.Legajo = 20, .Importe = -50}});
    escuela.Asienta({.Proveedor = 9, .Fecha = 20260402, .Tipo = 2, .Numero = 6},
                    {{.Legajo = 10, .Importe = 0}, {.Legajo = 20, .Importe = 0}});
  }

  std::vector<std::string> Imprime(std::string_view parametros) {
    Puesto puesto(escuela);
    puesto.Menu(372).Escribe(parametros).Tecla(CSave).Escribe("1");
    EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Mayor de Cuenta "));  // ready for another account
    return puesto.LineasImpresas();
  }

  // The balance ends at column 131 both here and in Saldo(): 82 + 15 + 2 + 15 + 2 + 15 against 22
  // + 94 + 15.
  static std::string Linea(std::string_view fecha, std::string_view comprobante, std::string_view texto,
                           std::string_view debe, std::string_view haber, std::string_view saldo) {
    return "  " + std::string(fecha) + "   " + std::string(comprobante) + Blancos(6) + Izq(texto, 36) + " " +
           Der(debe, 15) + "  " + Der(haber, 15) + "  " + Der(saldo, 15);
  }
  static std::string Saldo(std::string_view fecha, std::string_view saldo) {
    return "  Saldo al " + std::string(fecha) + " : " + Blancos(94) + Der(saldo, 15);
  }
  // The NUL is added as std::string(1, '\0') because a string built from a plain literal would end
  // at it.
  static std::vector<std::string> Encabezado() {
    return {
        "\x1bP\x0f\x1b"
        "C" +
            std::string(1, '\0') + "\x0cLISTADO MAYOR DE CUENTA  --  " + Izq("EMPRESA DE PRUEBA", 69) +
            " -- 16/03/26  Hoja: 1",
        Guiones(132),
        " Cuenta         :   10   " + Izq("CAJA", 30),
        Guiones(132),
        "    Fecha    Tipo Comp.     Número           Proveedor / Detalle                        "
        "  Debe            Haber            Saldo",
        Guiones(132)};
  }
};

// Starting on 03/03, the voucher of 02/03 goes into the opening balance, 1000 + 200 = 1200, and
// not into the totals. These hold just 50 and 150, and 1200 + 50 - 150 closes at 1100.
TEST_F(Mayor, EarlierLinesMakeTheOpeningBalanceAndTheEndDateStopsTheWalk) {
  std::vector<std::string> esperadas = Encabezado();
  // A braced list in a range-for needs elements of one type, hence the explicit std::string around
  // the form feed.
  for (const std::string& linea :
       {Saldo("03/03/26", "1.200,00"),
        Linea("05/03/26", "FACTURA A    0003-00000015", "LIBRERIA SUR", "", "150,00", "1.050,00"),
        Linea("20/03/26", "RECIBO       0000-00000005", "COBRO", "50,00", "", "1.100,00"), Guiones(132),
        " T O T A L  " + Blancos(70) + Der("50,00", 15) + "  " + Der("150,00", 15), Guiones(132),
        Saldo("31/03/26", "1.100,00"), std::string("\f")})
    esperadas.push_back(linea);
  EXPECT_THAT(Imprime("10\r030326\r310326"), ElementsAreArray(esperadas));
}

TEST_F(Mayor, WithoutDatesEveryLinePrintsUpToTheLast) {
  // With both dates empty, the opening balance takes the date of the first line and the closing
  // one that of the last.
  const std::vector<std::string> impresas = Imprime("10\r\r");
  // The 10 are the opening balance, 4 vouchers, a rule, the total, another rule, the closing
  // balance and the form feed.
  ASSERT_EQ(impresas.size(), Encabezado().size() + 10);
  EXPECT_EQ(impresas[6], Saldo("02/03/26", "1.000,00"));
  EXPECT_EQ(impresas[7], Linea("02/03/26", "RECIBO       0000-00000004", "APERTURA", "200,00", "", "1.200,00"));
  // A zero amount is a debit; a supplier that is not on file is named as an error.
  EXPECT_EQ(impresas[10],
            Linea("02/04/26", "RECIBO       0000-00000006", "*** E R R O R   en Prove ***", "0,00", "", "1.100,00"));
  EXPECT_EQ(impresas[12], " T O T A L  " + Blancos(70) + Der("250,00", 15) + "  " + Der("150,00", 15));
  EXPECT_EQ(impresas[14], Saldo("02/04/26", "1.100,00"));
}

TEST_F(Mayor, AStoppedLedgerPrintsNothingMore) {
  Puesto puesto(escuela);
  // The first CSave starts the printing; the one after the notice dismisses it and brings the form
  // back.
  puesto.Menu(372).Escribe("10\r\r").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  // The first line went out; neither the totals nor the closing balance follow it.
  std::vector<std::string> esperadas = Encabezado();
  esperadas.push_back(Saldo("02/03/26", "1.000,00"));
  esperadas.push_back(Linea("02/03/26", "RECIBO       0000-00000004", "APERTURA", "200,00", "", "1.200,00"));
  EXPECT_THAT(puesto.LineasImpresas(), ElementsAreArray(esperadas));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Mayor de Cuenta "));
}

TEST_F(Mayor, AnAccountWithoutLinesInThePeriodPrintsNothing) {
  escuela.AltaCuenta(30, 11020100, "BANCO");
  EXPECT_THAT(Imprime("30\r\r"), ElementsAre());
  // Starting on 01/05, account 10 has earlier vouchers and a balance of 1100, but that alone does
  // not make it print.
  EXPECT_THAT(Imprime("10\r010526\r"), ElementsAre());
}

TEST_F(Mayor, OnlyAnAccountOfTheChartIsAccepted) {
  Puesto puesto(escuela);
  // The refused 99 leaves the cursor in the account field, so the 10 typed afterwards is taken as
  // a new account.
  puesto.Menu(372).Escribe("99\r").Tecla(CSave);
  EXPECT_TRUE(puesto.Trabajos().empty());
  EXPECT_GE(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Escribe("10\r").Pantalla(), HasSubstr("CAJA"));
}

}  // namespace
}  // namespace tizaro
