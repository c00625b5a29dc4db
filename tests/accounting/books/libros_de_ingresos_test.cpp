/*
 * Checks three printed books of school payments, menu options 1733, 1734 and 1735, against one
 * shared set of collections. The fixture fills the school and stores the payments, a test may add
 * more, and Imprime() then types the parameters and hands back the printed lines. The tests follow
 * what sets the books apart: date order, receipt order with the gaps shown as cancelled, the
 * scholarship column, and totals carried from page to page.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Matches no student, so the books print SIN DATOS !! with level and file number 0, yet still add
// the payment to the total.
constexpr DocTipo kBorrado{kDocDni, 40'000'001};

class LibrosDeIngresos : public Libros {
 protected:
  // From 10 to 15 March the payments come to 1500 + 800 + 50 = 2350, the total expected for that
  // period unless a test adds its own.
  LibrosDeIngresos() {
    escuela.Puebla();
    Cobro(kAna, 20260310, ccPago, Cuota(3, 2026), 101, 11, 1500, lpBanco);  // from any place of payment
    Cobro(kBeto, 20260310, ccParcial, Cuota(3, 2026), 104, 12, 800);
    Cobro(kBeto, 20260309, ccDescto, Cuota(3, 2026), 0, 12, 50);  // not a payment
    Cobro(kBorrado, 20260312, ccSaldo, Cuota(3, 2026), 103, 13, 50);
    Cobro(kAna, 20260320, ccPago, Cuota(4, 2026), 0, 14, 1500);  // after the period
  }

  // The receipt goes before the debit number, and both are plain integers, so a swap would still
  // compile. Under "Recibo" the narrow book prints the debit number (11), while 1735 prints the
  // receipt number (101).
  void Cobro(DocTipo alumno, Fecha fecha, int codigo, Cuota cuota, int64_t recibo, int debito, double importe,
             int lugar = lpCaja) {
    // A failed ASSERT_TRUE leaves this function alone: the constructor or test that called it goes
    // on.
    ASSERT_TRUE(CC.Graba({.Doc = alumno,
                          .Fecha = fecha,
                          .Codigo = codigo,
                          .Cuota = cuota,
                          .NDebito = debito,
                          .RecNro = recibo,
                          .Importe = importe,
                          .LPago = lugar}));
  }

  // The "1" answers the choice of device, which 1734 needs when it has something to print; 1733
  // and 1735 get back to the menu without it.
  std::vector<std::string> Imprime(int comando, std::string_view parametros, bool eligeDispositivo = false) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(parametros).Tecla(CSave);
    if (eligeDispositivo) puesto.Escribe("1");
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.LineasImpresas();
  }

  // Padded to the layout of a real receipt: 21 + 13 + 8 + 16 + 52 + 13 = 123 columns, so the zero
  // ends where the amounts do.
  static std::string Anulado(std::string_view numero) {
    return "--------  RECIBO \"C\" " + std::string(numero) + Blancos(8) + "   A N U L A D O" + Blancos(52) +
           Der("0,00", 13);
  }
};

// The 7 in the third field makes the first sheet number 8: numbering goes on from the value typed.
TEST_F(LibrosDeIngresos, TheNarrowBookListsEveryPaymentInDateOrder) {
  // 73 + 14 = 87 columns, the same as a payment line up to its amount: 25 + 30 + 19 + 13.
  const std::string transporte = Izq("T R A N S P O R T E", 73) + Der("0,00", 14);
  EXPECT_THAT(
      Imprime(1733, "100326\r150326\r7"),
      ElementsAre(
          "\x1bM\x12\n\nLIBRO DE INGRESOS  --  " + Izq("COLEGIO DE PRUEBA", 32) + "CUIT: " + Blancos(15) +
              "  -  Hoja Nro.:    8",
          Guiones(96), Blancos(33) + "Desde el 10/03/26 al 15/03/26.", Guiones(96),
          " Fecha    Recibo Niv/Leg.  Apellido y Nombre             Documento   Cuota    Importe     Pago", Guiones(96),
          transporte,
          "10/03/26     11   2   15 " + Izq("ALVAREZ ANA", 30) + " DNI 45000015  3/26" + Der("1.500,00", 13) +
              "   TOTAL",
          "10/03/26     12   1    7 " + Izq("ALVAREZ BETO", 30) + " DNI 48000007  3/26" + Der("800,00", 13) +
              "   A CTA",
          "12/03/26     13   0    0 " + Izq("SIN DATOS !!", 30) + " DNI 40000001  3/26" + Der("50,00", 13) + "   SALDO",
          Guiones(96), Izq("T O T A L", 73) + Der("2.350,00", 14), "\f"));
}

TEST_F(LibrosDeIngresos, TheRangeBookShowsEveryMissingReceiptAsCancelled) {
  // After the two dates come the first and last receipt. Lines follow the receipt number, not the
  // date: 103 of 12/03 precedes 104 of 10/03, and 100, 102 and 105, which no payment carries, come
  // out cancelled.
  const std::vector<std::string> impresas = Imprime(1735, "100326\r150326\r100\r105\r");
  // 7 heading lines, 6 receipts and 3 closing lines; this must hold before the fixed indexes below
  // are read.
  ASSERT_EQ(impresas.size(), 16);
  EXPECT_EQ(impresas[0], "\x1bP\x0f\n\nLIBRO DE INGRESOS  --  " + Izq("COLEGIO DE PRUEBA", 32) +
                             "C.U.I.T.: " + Blancos(15 + 30) + "  -  Hoja Nro.:    1");
  EXPECT_EQ(impresas[4],
            " Fecha          Comprobante         Débito      Documento      Niv/Leg.  Apellido y Nombre"
            "               Cuota     Importe     Pago");
  EXPECT_EQ(impresas[6], Izq("T R A N S P O R T E", 109) + Der("0,00", 14));
  EXPECT_THAT(
      std::vector(impresas.begin() + 7, impresas.end()),
      ElementsAre(Anulado("0000-00000100"),
                  "10/03/26  RECIBO \"C\" 0000-00000101      11   DNI  45.000.015    2   15  " +
                      Izq("ALVAREZ ANA", 30) + "    3/26" + Der("1.500,00", 13) + "   TOTAL",
                  Anulado("0000-00000102"),
                  "12/03/26  RECIBO \"C\" 0000-00000103      13   DNI  40.000.001    0    0  " +
                      Izq("SIN DATOS !!", 30) + "    3/26" + Der("50,00", 13) + "   SALDO",
                  "10/03/26  RECIBO \"C\" 0000-00000104      12   DNI  48.000.007    1    7  " +
                      Izq("ALVAREZ BETO", 30) + "    3/26" + Der("800,00", 13) + "   A CTA",
                  Anulado("0000-00000105"), Guiones(132), Izq("T O T A L", 109) + Der("2.350,00", 14), "\x12\f"));
}

TEST_F(LibrosDeIngresos, WithoutAnEndDateNoBookIsPrinted) {
  for (const int comando : {1733, 1734, 1735}) {
    SCOPED_TRACE(comando);
    // In 1735 the receipt range follows the dates, so its empty end date sits between two returns.
    EXPECT_THAT(Imprime(comando, comando == 1735 ? "100326\r\r101\r105\r" : "100326\r"), ElementsAre());
  }
}

TEST_F(LibrosDeIngresos, TheUserCanStopAmongTheCancelledReceipts) {
  Puesto puesto(escuela);
  // The range is so long that only the stop key can end the book early. Receipts 101, 103 and 104
  // are among its first four numbers, which is why the total is already complete when printing
  // stops.
  puesto.Menu(1735).Escribe("100326\r150326\r101\r999999999\r").Interrumpe(CParada, 20).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  const std::vector<std::string> impresas = puesto.LineasImpresas();
  ASSERT_LT(impresas.size(), 40);
  // What was printed still closes with its total.
  EXPECT_THAT(std::vector(impresas.end() - 3, impresas.end()),
              ElementsAre(Guiones(132), Izq("T O T A L", 109) + Der("2.350,00", 14), "\x12\f"));
}

TEST_F(LibrosDeIngresos, TheWideBookSortsByDateAndReceiptAndShowsTheScholarship) {
  RBecaTipo becas;
  // The same entry goes everywhere, so code 5 finds HERMANOS whatever position it points to.
  for (Beca& beca : becas.FBecas) beca = {50, "HERMANOS"};
  GrabaBeca(becas);
  // Index 3 stands for instalment 3: receipt 104, for 3/26, shows the scholarship, and the 4/26
  // payment stored next does not.
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Info(CicloDe(2026)).Codigo[3] = "5"; });
  // With receipt 0 the line falls back on debit number 15 and drops the "C".
  Cobro(kBeto, 20260311, ccPago, Cuota(4, 2026), 0, 15, 700);

  const std::vector<std::string> impresas = Imprime(1734, "100326\r150326\r", true);
  ASSERT_EQ(impresas.size(), 14);
  EXPECT_THAT(std::vector(impresas.begin() + 7, impresas.begin() + 11),
              ElementsAre("10/03/26  RECIBO \"C\" 0000-00000101" + Blancos(11) + " DNI  45.000.015   2   15  " +
                              Izq("ALVAREZ ANA", 30) + " 3/26   " + Der("1.500,00", 13) + "   TOTAL",
                          "10/03/26  RECIBO \"C\" 0000-00000104 HERMANOS   DNI  48.000.007   1    7  " +
                              Izq("ALVAREZ BETO", 30) + " 3/26   " + Der("800,00", 13) + "   A CTA",
                          "11/03/26  RECIBO     " + Der("15", 13) + Blancos(11) + " DNI  48.000.007   1    7  " +
                              Izq("ALVAREZ BETO", 30) + " 4/26   " + Der("700,00", 13) + "   TOTAL",
                          "12/03/26  RECIBO \"C\" 0000-00000103" + Blancos(11) + " DNI  40.000.001   0    0  " +
                              Izq("SIN DATOS !!", 30) + " 3/26   " + Der("50,00", 13) + "   SALDO"));
  // 2350 from the fixture plus the 700 added here.
  EXPECT_EQ(impresas[12], Izq("T O T A L", 109) + Der("3.050,00", 14));
}

TEST_F(LibrosDeIngresos, ThePageCarriesItsTotalToTheNext) {
  // Gives one student 60 different instalments: payment 1 is for 2/2020, 20 for 1/2021 and 60 for
  // 1/2023. None meets the fixture's own, which are of 2026.
  for (int recibo = 1; recibo <= 60; ++recibo)
    Cobro(kAna, 20260313, ccPago, Cuota(recibo % 20 + 1, 2020 + recibo / 20), 1000 + recibo, recibo, 10);
  const std::vector<std::string> impresas = Imprime(1733, "130326\r130326\r");
  // 57 payments fill the first page; the other 3 follow the heading of the second.
  ASSERT_EQ(impresas.size(), 7 + 57 + 2 + 7 + 3 + 3);
  // 57 x 10 = 570, printed at the foot of the first page and again as the last heading line of the
  // second.
  EXPECT_EQ(impresas[7 + 57 + 1], Izq("T R A N S P O R T E", 73) + Der("570,00", 14));
  EXPECT_EQ(impresas[7 + 57 + 2], "\f\x1bM\x12\n\nLIBRO DE INGRESOS  --  " + Izq("COLEGIO DE PRUEBA", 32) +
                                      "CUIT: " + Blancos(15) + "  -  Hoja Nro.:    2");
  EXPECT_EQ(impresas[7 + 57 + 2 + 6], Izq("T R A N S P O R T E", 73) + Der("570,00", 14));
  EXPECT_EQ(impresas.end()[-2], Izq("T O T A L", 73) + Der("600,00", 14));
}

}  // namespace
}  // namespace tizaro
