/*
 * Checks the treasury listings: post-dated cheques (345), chequebooks (346), deposits (347),
 * values in portfolio (351) and unpaid due dates (375). Each test stores its movements first, then
 * Imprime() fills the form and returns the printed lines. Most listings share one shape, a
 * six-line heading, rows with subtotals on the last row of a group, and a summary, so
 * Encabezado(), Junta() and Separador() build the expected text. Records with an unknown supplier,
 * bank, concept or voucher are mixed in to fix what is printed for them.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/valores.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tesoreria : public Libros {
 protected:
  // Bco_Cheque holds 2, the number of the CHEQUE concept and the Tipo that Cheque() writes; keep
  // the three in step. The master record was stored by the base class, so the change needs a
  // second save.
  Tesoreria() {
    RCMaster.Bco_Cheque = 2;
    GrabaCMaster(RCMaster);
    // Movements refer to these concepts by number in Tipo. There is no 9, which the deposits test
    // uses as an unknown concept.
    BCodi.Guarda({.Numero = 1, .Descripcion = "DEPOSITO", .ChDep = CD_Deposito});
    BCodi.Guarda({.Numero = 2, .Descripcion = "CHEQUE", .ChDep = CD_Cheque});
    BCodi.Guarda({.Numero = 3, .Descripcion = "GASTOS", .ChDep = CD_Otro});
    escuela.AltaCuenta(70, 11020100, "BANCO NACION", Cta_Bancaria);
    escuela.AltaCuenta(71, 11020200, "BANCO CIUDAD", Cta_Bancaria);
    // Created without Cta_Bancaria: it serves as the other side of each movement and as the
    // account that the chequebook form refuses.
    escuela.AltaCuenta(10, 11010100, "CAJA");
    escuela.AltaProveedor(7, "LIBRERIA SUR");
  }

  // Amounts are passed negative, as money leaving the bank account; the listings print them
  // without the sign.
  void Cheque(RCHTipo cabecera, int cuenta, int chequera, int64_t numero, Fecha acreditacion, double importe) {
    Linea(cabecera, {.Legajo = cuenta,
                     .Tipo = 2,
                     .Banco_Cheq = chequera,
                     .Cheque = numero,
                     .Acreditacion = acreditacion,
                     .Importe = importe});
  }
  // Adds the opposite line on account 10, so the voucher sums to zero: -100 on account 70 brings
  // +100 on 10.
  void Linea(RCHTipo cabecera, RCMovTipo linea) {
    escuela.Asienta(cabecera, {linea, {.Legajo = 10, .Importe = -linea.Importe}});
  }
  // Four cheques are credited on 10 and 11 March and the last on the 15th. The third has a
  // supplier that is not on file and neither chequebook nor number, and the last is stored out of
  // issue order.
  void Cheques() {
    Cheque({.Proveedor = 7, .Fecha = 20260301}, 70, 5, 101, 20260310, -100);
    Cheque({.Fecha = 20260302, .Detalle = "ALQUILER"}, 70, 5, 102, 20260310, -200);
    Cheque({.Proveedor = 9, .Fecha = 20260303}, 71, 0, 0, 20260310, -50);
    Cheque({.Fecha = 20260304, .Detalle = "LUZ"}, 70, 6, 7, 20260311, -30);
    Cheque({.Fecha = 20260220, .Detalle = "VARIOS"}, 70, 5, 100, 20260315, -5);
  }

  std::vector<std::string> Imprime(int comando, std::string_view parametros) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(parametros).Tecla(CSave).Escribe("1");
    EXPECT_FALSE(puesto.EnElMenu());  // the form opens again
    return puesto.LineasImpresas();
  }

  // Six lines. A form with an extra condition adds one after the period, so in those tests the
  // rows start at index 7 instead of 6.
  static std::vector<std::string> Encabezado(std::string_view titulo, std::string_view periodo, int ancho,
                                             std::string_view columnas) {
    return {std::string(titulo) + "--  16/03/26  --  Hoja:  1",
            Guiones(ancho),
            std::string(periodo),
            Guiones(ancho),
            std::string(columnas),
            Guiones(ancho)};
  }
  // Takes the upper part by value because it grows that copy and returns it.
  static std::vector<std::string> Junta(std::vector<std::string> arriba, const std::vector<std::string>& abajo) {
    arriba.insert(arriba.end(), abajo.begin(), abajo.end());
    return arriba;
  }

  // What ends a day: "- " across the page.
  static std::string Separador() {
    // Two characters a turn: 48 turns reach 96, and the line ends in a blank.
    std::string guiones;
    while (guiones.size() < 96) guiones += "- ";
    return guiones;
  }

  // Shared by the cheque and the deposit listings, which have the same columns.
  const std::string kPorCuenta =
      "Fecha Cta.Chra.Cheque  Detalle                        Importe      Total x Cuenta    Total x Dia";
};

TEST_F(Tesoreria, PostDatedChequesCloseEachAccountAndEachDay) {
  Cheques();
  // Subtotals go on the last row of their group: 100 + 200 = 300 closes account 70, and with the
  // 50 of account 71 the day closes at 350. The 30 of the 11th brings the total to 380. Date and
  // account are printed only when they change, the supplier error is cut to 24 characters, and the
  // form feed shares the last rule's line.
  const std::vector<std::string> esperadas = Junta(
      Encabezado("\x1bM\x12"
                 "CHEQUES DIFERIDOS --  " +
                     Izq("COLEGIO DE PRUEBA", 32),
                 " Período de Acreditación : 10/03/26 al 11/03/26.", 96, kPorCuenta),
      {"10/03  70  5       101 " + Izq("LIBRERIA SUR", 24) + Der("100,00", 15) + Blancos(15),
       Blancos(9) + "  5       102 " + Izq("ALQUILER", 24) + Der("200,00", 15) + Der("300,00", 17),
       "       71" + Blancos(14) + "*** E R R O R   en Prove" + Der("50,00", 15) + Der("50,00", 17) + Der("350,00", 17),
       Separador(), "11/03  70  6         7 " + Izq("LUZ", 24) + Der("30,00", 15) + Der("30,00", 17) + Der("30,00", 17),
       Guiones(96), Izq("Total General", 76) + Der("380,00", 20), Guiones(96), "Totales del Período: ", "",
       "       70" + Blancos(12) + Izq("BANCO NACION", 41) + Der("330,00", 17),
       "       71" + Blancos(12) + Izq("BANCO CIUDAD", 41) + Der("50,00", 17) + Der("380,00", 17),
       Guiones(96).append("\f")});
  EXPECT_THAT(Imprime(345, "100326\r110326"), testing::ElementsAreArray(esperadas));
}

TEST_F(Tesoreria, AnIssueBoundKeepsOnlyTheChequesIssuedInIt) {
  Cheques();
  // The third field, the first issue date, stays empty and the fourth is 02/03/26. Cheques 101 and
  // 102 remain; 100 was issued in time but is credited on the 15th, outside the first pair of
  // dates.
  const std::vector<std::string> impresas = Imprime(345, "100326\r110326\r\r020326");
  // 7 heading lines, 2 cheques, 3 around the general total, 3 for the account summary and the
  // closing rule.
  ASSERT_EQ(impresas.size(), 7 + 2 + 3 + 3 + 1);
  EXPECT_EQ(impresas[3], " Período de Ingreso      : Hasta el 02/03/26.");
  EXPECT_EQ(impresas[8], Blancos(9) + "  5       102 " + Izq("ALQUILER", 24) + Der("200,00", 15) + Der("300,00", 17) +
                             Der("300,00", 17));
}

TEST_F(Tesoreria, APeriodWithoutChequesPrintsNothing) {
  Cheques();
  Puesto puesto(escuela);
  // The cheques are credited in March, so April finds none and not even an empty job is created.
  puesto.Menu(345).Escribe("010426\r300426").Tecla(CSave).Escribe("1");
  EXPECT_TRUE(puesto.Trabajos().empty());
}

// The form takes the account and a range of chequebooks but no dates, so cheque 100, credited on
// the 15th, is listed too. It comes first in its chequebook although it was stored last.
TEST_F(Tesoreria, TheChequebooksComeInOrderEachUnderItsHeading) {
  Cheques();
  // Stands in the observations column of each cheque.
  const std::string puntos = "  . . . . . . . . .";
  EXPECT_THAT(
      Imprime(346, "70\r5\r6"),
      ElementsAre(
          "\x1bM\x12LISTADO DE CHEQUERAS -  " + Izq("COLEGIO DE PRUEBA", 40) + "-  16/03/26  -  Hoja:  1", Guiones(96),
          "Cuenta: " + Izq("BANCO NACION", 30) + " | Desde chequera Nro.: 5 hasta chequera Nro.: 6.", Guiones(96),
          " Emitido  Acreditado  Cheque   Descripcion                         Importe      Observaciones", Guiones(96),
          "\n\x1b"
          "E\x1b-\x01"
          "CHEQUERA Nro.: 5\x1b"
          "F\x1b-" +
              std::string(1, '\0'),
          "", " 20/02/26  15/03/26       100  " + Izq("VARIOS", 32) + Der("5,00", 13) + puntos,
          " 01/03/26  10/03/26       101  " + Izq("LIBRERIA SUR", 32) + Der("100,00", 13) + puntos,
          " 02/03/26  10/03/26       102  " + Izq("ALQUILER", 32) + Der("200,00", 13) + puntos,
          "\n\x1b"
          "E\x1b-\x01"
          "CHEQUERA Nro.: 6\x1b"
          "F\x1b-" +
              std::string(1, '\0'),
          "", " 04/03/26  11/03/26         7  " + Izq("LUZ", 32) + Der("30,00", 13) + puntos, "\f"));
}

TEST_F(Tesoreria, OnlyABankAccountHasChequebooks) {
  Cheques();
  Puesto puesto(escuela);
  // Account 10 exists but is not a bank account: the form beeps, stays open and sends nothing to
  // the printer.
  puesto.Menu(346).Escribe("10\r5\r6").Tecla(CSave);
  EXPECT_GE(puesto.Beeps(), 1);
  EXPECT_FALSE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

TEST_F(Tesoreria, DepositsAreTheLinesOfADepositConceptOrOfAnUnknownOne) {
  Cheques();
  Linea({.Fecha = 20260305, .Detalle = "DEPOSITO EFECTIVO"}, {.Legajo = 70, .Tipo = 1, .Importe = 500});
  // Concept 9 is not on file, and the line is listed as a deposit all the same.
  Linea({.Fecha = 20260305, .Detalle = "DEPOSITO CHEQUES"}, {.Legajo = 71, .Tipo = 9, .Importe = 300});
  // Concept 3 is on file as CD_Otro, so this line appears neither in the rows nor in the sums; the
  // cheques of concept 2 stay out likewise.
  Linea({.Fecha = 20260306, .Detalle = "GASTOS BANCARIOS"}, {.Legajo = 70, .Tipo = 3, .Importe = -20});
  // Prints as 40,00 and enters the general total as such, 500 + 300 + 40 = 840, while the summary
  // of account 70 takes the sign: 500 - 40 = 460.
  Linea({.Fecha = 20260306, .Detalle = "AJUSTE"}, {.Legajo = 70, .Tipo = 1, .Importe = -40});
  const std::string separador = Separador();
  EXPECT_THAT(
      Imprime(347, "010326\r310326"),
      testing::ElementsAreArray(Junta(
          Encabezado("\x1bM\x12LISRTADO DE DEPOSITOS --  " + Izq("COLEGIO DE PRUEBA", 32),
                     " Desde el 01/03/26 hasta el 31/03/26.", 96, kPorCuenta),
          {"05/03  70  " + Izq("DEPOSITO EFECTIVO", 36) + Der("500,00", 15) + Der("500,00", 17),
           "       71  " + Izq("DEPOSITO CHEQUES", 36) + Der("300,00", 15) + Der("300,00", 17) + Der("800,00", 17),
           separador,
           // A negative deposit raises the totals and lowers its account's sum.
           "06/03  70  " + Izq("AJUSTE", 36) + Der("40,00", 15) + Der("40,00", 17) + Der("40,00", 17), Guiones(96),
           Izq("Total General", 76) + Der("840,00", 20), Guiones(96), "Totales del Período: ", "",
           "       70" + Blancos(12) + Izq("BANCO NACION", 41) + Der("460,00", 17),
           "       71" + Blancos(12) + Izq("BANCO CIUDAD", 41) + Der("300,00", 17) + Der("840,00", 17),
           Guiones(96).append("\f")})));
}

TEST_F(Tesoreria, TheValuesInPortfolioLeaveOutThoseDelivered) {
  // Bank 11 is the only one on file. The first digits of a value's number pick the bank, so the
  // value starting with 22 prints DESCONOCIDO.
  Banco.Guarda({11, "BANCO NACION"});
  // Kept in a variable because the expected row asks it for its own NumeroStr().
  const RValorTipo recibido{.Numero = 11'001'00001234,
                            .Cpostal = 9517,
                            .Acreditacion = 20260310,
                            .Importe = 1000,
                            .Entrada_Fecha = 20260301,
                            .Entrada_Detalle = "COBRO ALQUILER"};
  Valor.Graba(recibido);
  Valor.Graba({.Numero = 22'002'00000000,
               .Acreditacion = 20260310,
               .Importe = 500,
               .Entrada_Fecha = 20260302,
               .Entrada_Detalle = "EFECTIVO"});
  // The exit code marks it as delivered: the first listing leaves it out and stops at 1000 + 500 =
  // 1500.
  Valor.Graba({.Numero = 11'001'00005678,
               .Acreditacion = 20260311,
               .Importe = 300,
               .Entrada_Fecha = 20260303,
               .Entrada_Detalle = "DONACION",
               .Salida_Codigo = 5});
  const std::string columnas =
      "F.Acred.  Banco                              Cheque             Detalle                                 "
      "Importe       Total x Dia";
  EXPECT_THAT(Imprime(351, "100326\r110326"),
              testing::ElementsAreArray(
                  Junta(Encabezado("\x1bP\x0fVALORES EN CARTERA --  " + Izq("COLEGIO DE PRUEBA", 52),
                                   " Período de Acreditación : 10/03/26 al 11/03/26.", 132, columnas),
                        {"10/03/26  " + Izq("BANCO NACION", 32) + "  " + recibido.NumeroStr() + "  " +
                             Izq("COBRO ALQUILER", 32) + Der("1.000,00", 16),
                         Blancos(10) + Izq("DESCONOCIDO", 32) + Blancos(22) + Izq("EFECTIVO", 32) + Der("500,00", 16) +
                             Der("1.500,00", 18),
                         Guiones(132), Izq("Total General", 110) + Der("1.500,00", 20), Guiones(132).append("\f")})));

  // Two empty fields skip the second pair of conditions, and the blank typed in the last one asks
  // for the delivered values too.
  const std::vector<std::string> conEntregados = Imprime(351, "100326\r110326\r\r\r ");
  ASSERT_EQ(conEntregados.size(), 7 + 1 + 2 + 2 + 1 + 1);
  EXPECT_EQ(conEntregados[3], " Incluye valores entregados.");
  // Index 10 follows 7 heading lines, the 2 values of the 10th and the line that ends that day.
  EXPECT_THAT(conEntregados[10], HasSubstr("DONACION"));
}

TEST_F(Tesoreria, UnpaidDueDatesAddUpPerSupplier) {
  // Asienta() returns the voucher's number, which ties the due dates below to it. These vouchers
  // need no lines, since the amounts come from the due dates.
  const int factura = escuela.Asienta({.Proveedor = 7, .Fecha = 20260301, .Tipo = 1, .Numero = 300'000'015}, {});
  const int alquiler = escuela.Asienta({.Fecha = 20260302, .Tipo = 2, .Numero = 7, .Detalle = "ALQUILER"}, {});
  const int otra = escuela.Asienta({.Proveedor = 7, .Fecha = 20260303, .Tipo = 1, .Numero = 16}, {});
  CDVto.Graba({factura, 20260310, 1000, 0, ev_Impago});
  // Falls after 11/03, so it adds nothing to the 1.050,00 of supplier 7.
  CDVto.Graba({factura, 20260320, 500, 0, ev_Impago});
  CDVto.Graba({alquiler, 20260310, 300, 0, ev_Impago});
  // Already paid, so it is left out although its date is within the period.
  CDVto.Graba({alquiler, 20260311, 200, 200, ev_Pago});
  CDVto.Graba({otra, 20260311, 50, 0, ev_Impago});
  CDVto.Graba({99, 20260311, 25, 0, ev_Impago});  // of a voucher that is gone
  const std::string separador = Separador();
  // The 10th adds up to 1000 + 300 = 1300 and the 11th to 50 + 25 = 75, 1375 in all. In the
  // summary the rent, which has no supplier, and the due date without a voucher fall together
  // under supplier 0: 300 + 25 = 325. Supplier 7 gets 1000 + 50 = 1050. The voucher type prints in
  // its short form, FC A or RC, from the base fixture.
  EXPECT_THAT(
      Imprime(375, "100326\r110326"),
      testing::ElementsAreArray(Junta(
          Encabezado(
              "\x1bM\x12VENCIMIENTOS EN CTA.CTE. --  " + Izq("COLEGIO DE PRUEBA", 32),
              " Desde el 10/03/26 hasta el 11/03/26.", 96,
              "Fecha  Comprobante                Proveedor                            Importe       Total x Dia"),
          {"10/03 FC A    0003-00000015    7 " + Izq("LIBRERIA SUR", 31) + Der("1.000,00", 15),
           "      RC      0000-00000007      " + Izq("ALQUILER", 31) + Der("300,00", 15) + Der("1.300,00", 17),
           separador, "11/03 FC A    0000-00000016    7 " + Izq("LIBRERIA SUR", 31) + Der("50,00", 15),
           "      ERROR   0000-00000000      " + Izq("*** E R R O R ***", 31) + Der("25,00", 15) + Der("75,00", 17),
           Guiones(96), Izq("Total General", 76) + Der("1.375,00", 20), Guiones(96),
           "Totales x Proveedor del Período: ", "",
           "        0" + Blancos(12) + Izq("*** E R R O R ***", 41) + Der("325,00", 17),
           "        7" + Blancos(12) + Izq("LIBRERIA SUR", 41) + Der("1.050,00", 17) + Der("1.375,00", 17),
           Guiones(96).append("\f")})));
}

}  // namespace
}  // namespace tizaro
