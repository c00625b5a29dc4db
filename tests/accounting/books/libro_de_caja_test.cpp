/*
 * Tests the cash book in its two forms: the school's own (menu 1722), which takes the movements of
 * the Caja table, and the company's (menu 371), which takes the ledger lines of the cash account
 * and the paid documents. Both add the fees paid at the desk and run a balance from the amount
 * typed as opening cash. The constructor records two days of movements, among them some that must
 * not appear. Money coming in stands under Debe and raises the balance, money going out under
 * Haber.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "tables/accounting/caja.h"
#include "tables/fees/documentos.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr DocTipo kBorrado{kDocDni, 40'000'001};

class LibroDeCaja : public Libros {
 protected:
  LibroDeCaja() {
    escuela.Puebla();
    Caja.Graba({1, 20260310, 0, "FOTOCOPIAS", 'E', 30});
    Caja.Graba({2, 20260310, 0, "DONACION", 'I', 200});
    Cobro(kAna, 20260310, ccPago, 7, 1500);
    Cobro(kBeto, 20260310, ccPago, 5, 800);
    Cobro(kCarla, 20260310, ccPago, 6, 999, lpBanco);  // not at the desk
    Cobro(kAna, 20260310, ccDescto, 8, 100);           // not a payment
    Cobro(kDario, 20260311, ccParcial, 9, 400);
    Cobro(kBorrado, 20260311, ccPago, 10, 50);  // of a student no longer on file
  }

  // The receipt number is stored in both NDebito and RecNro, so the printed number does not show
  // which of them it came from. As the function returns void, ASSERT_TRUE may be used here, which
  // a constructor does not allow.
  void Cobro(DocTipo alumno, Fecha fecha, int codigo, int recibo, double importe, int lugar = lpCaja) {
    ASSERT_TRUE(CC.Graba({.Doc = alumno,
                          .Fecha = fecha,
                          .Codigo = codigo,
                          .Cuota = Cuota(3, 2026),
                          .NDebito = recibo,
                          .RecNro = recibo,
                          .Importe = importe,
                          .LPago = lugar}));
  }

  std::vector<std::string> Imprime(int comando, std::string_view parametros) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(parametros).Tecla(CSave).Escribe("1");
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.LineasImpresas();
  }

  // The opening 100,00 is fixed in the heading, so a test that compares with it has to type 100 as
  // the third value.
  static std::vector<std::string> Encabezado(std::string_view hoja) {
    return {
        "\x1bM\x12LIBRO DE CAJA  --  " + Izq("COLEGIO DE PRUEBA", 33) + Blancos(16) + "16/03/26" + std::string(hoja),
        Guiones(96),
        " Desde el 10/03/26 hasta el 11/03/26" + Blancos(8) + "   Saldo Inicial de Caja : " + Der("100,00", 14),
        Guiones(96),
        "Día Detalle                                           Debe            Haber           Saldo",
        Guiones(96)};
  }
  // Money in fills the first amount column and leaves the second blank; Haber does the reverse.
  // The day text is three characters wide, blank after the first line of a day.
  static std::string Debe(std::string_view dia, std::string_view detalle, std::string_view importe,
                          std::string_view saldo) {
    return std::string(dia) + Izq(detalle, 45) + Der(importe, 16) + Blancos(16) + Der(saldo, 16);
  }
  static std::string Haber(std::string_view dia, std::string_view detalle, std::string_view importe,
                           std::string_view saldo) {
    return std::string(dia) + Izq(detalle, 45) + Blancos(16) + Der(importe, 16) + Der(saldo, 16);
  }
};

// From the 100 typed, day 10 gives 100 - 30 + 200 + 800 + 1500 = 2570 and day 11 adds 400 and 50.
// Fees come in the order of their receipts, so Beto's 5 precedes Ana's 7 although hers was
// recorded first. The student not on file is printed as SIN DATOS, and the amount still counts.
TEST_F(LibroDeCaja, EachDayShowsItsCashMovementsAndThenTheFeesPaidAtTheDesk) {
  std::vector<std::string> esperadas = Encabezado("  -  Hoja Nro.:  1");
  const std::vector<std::string> lineas = {
      Haber("10 ", "FOTOCOPIAS", "30,00", "70,00"),
      Debe("   ", "DONACION", "200,00", "270,00"),
      Debe("   ", "1   7 ALVAREZ BETO     7  3/26 0000-00000005", "800,00", "1.070,00"),
      Debe("   ", "2  15 ALVAREZ ANA      7  3/26 0000-00000007", "1.500,00", "2.570,00"),
      Debe("11 ", "2  20 DIAZ DARIO       8  3/26 0000-00000009", "400,00", "2.970,00"),
      Debe("   ", "0   0 SIN DATOS !!     7  3/26 0000-00000010", "50,00", "3.020,00"),
      Guiones(96).append("\x1bP\f")};
  esperadas.insert(esperadas.end(), lineas.begin(), lineas.end());
  EXPECT_THAT(Imprime(1722, "100326\r110326\r100"), ElementsAreArray(esperadas));
}

TEST_F(LibroDeCaja, TheCompanysBookTakesTheCashAccountAndThePaidDocuments) {
  // Account 10 becomes the cash account, so its ledger lines replace the movements of Caja:
  // FOTOCOPIAS and DONACION are gone, and Beto's fee is the first line, at 100 + 800 = 900.
  RCMaster.Cierre.Leg_Caja = 10;
  GrabaCMaster(RCMaster);
  escuela.AltaFamilia(9, "PEREZ");
  escuela.Asienta({.Operacion = 3, .Fecha = 20260311, .Tipo = 2},
                  {{.Legajo = 10, .Importe = -25}, {.Legajo = 20, .Importe = 25}});
  // A ledger line whose entry has no header. It prints an error text in its place, and its 1000
  // stays out of the balance, which goes from 2.375,00 to 2.775,00 with the next fee.
  ASSERT_TRUE(CMov.Graba({.Codigo = 99, .Movimiento = 1, .Legajo = 10, .Fecha = 20260311, .Importe = 1000}));
  RFCCTipo pago{.TIPO = tfPago, .FACREDITACION = 20260311, .FLIA = 9, .IMPORTE = 300, .ESTADO = efCancelado};
  ASSERT_TRUE(IxGrabaFCC(pago));
  // A document that is not a payment; its 700 must not show up, while the 300 of the payment above
  // closes the day at 3.125,00.
  RFCCTipo documento{.TIPO = tfDocumento, .FACREDITACION = 20260311, .FLIA = 9, .COMPNRO = 4, .IMPORTE = 700};
  ASSERT_TRUE(IxGrabaFCC(documento));

  const std::vector<std::string> impresas = Imprime(371, "100326\r110326\r100");
  // The size is asserted first because the checks below index into the list.
  ASSERT_EQ(impresas.size(), 14);
  EXPECT_EQ(impresas[0], Encabezado("  -  Hoja Nro.: 1")[0]);
  EXPECT_EQ(impresas[6], Debe("10 ", "1   7 ALVAREZ BETO     7  3/26 0000-00000005", "800,00", "900,00"));
  EXPECT_THAT(
      std::vector(impresas.begin() + 8, impresas.end()),
      ElementsAre(Haber("11 ", "  3 S/Detalle", "25,00", "2.375,00"), "Error Movimiento con cabecera desconacida !!!!",
                  Debe("   ", "2  20 DIAZ DARIO       8  3/26 0000-00000009", "400,00", "2.775,00"),
                  Debe("   ", "0   0 SIN DATOS !!     7  3/26 0000-00000010", "50,00", "2.825,00"),
                  Debe("   ", "    9 PEREZ JUAN               PAGO DOCUMENTO", "300,00", "3.125,00"),
                  Guiones(96).append("\x1bP\f")));
}

// The new movements are numbered from 3 because the constructor uses 1 and 2. The second sheet
// repeats the typed 100,00 in its heading, not the balance reached so far.
TEST_F(LibroDeCaja, ASheetHoldsSixtyOneLinesAndEveryHeadingTheTypedBalance) {
  for (int numero = 3; numero <= 60; ++numero) Caja.Graba({numero, 20260311, 0, "VARIOS", 'I', 1});
  const std::vector<std::string> impresas = Imprime(1722, "100326\r110326\r100");
  // Day 10 has 2 cash lines and 2 fees, day 11 has 58 and 2: 64 lines, 61 on the first sheet.
  ASSERT_EQ(impresas.size(), 6 + 61 + 6 + 3 + 1);
  EXPECT_EQ(impresas[6 + 61], "\f" + Encabezado("  -  Hoja Nro.:  2")[0]);
  EXPECT_EQ(impresas[6 + 61 + 2], Encabezado("")[2]);
  EXPECT_EQ(impresas[6 + 61 + 6], Debe("   ", "VARIOS", "1,00", "2.628,00"));
}

// The refused save beeps and keeps the form open; leaving it with ESC must not produce a print
// job.
TEST_F(LibroDeCaja, AnEndDateNeedsAStartDate) {
  Puesto puesto(escuela);
  puesto.Menu(1722).Escribe("\r110326").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_FALSE(puesto.EnElMenu());
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
