/*
 * Prints the accounting entries for school fees over a period from menu 1732 and compares the
 * paper, line by line, with lists composed by hand. Movements have to be recorded with Mueve
 * before Imprime runs, since Imprime types the dates, prints and hands back the lines in one go.
 * One run yields three entries in a fixed order: fees charged, fees collected and documents
 * collected. The static builders hold the column positions, so the expected lists carry just names
 * and amounts.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "tables/fees/documentos.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The movements of this document are expected under Nivel 0, the level printed for a student who
// is not found.
constexpr DocTipo kBorrado{kDocDni, 40'000'001};

class Asientos : public Libros {
 protected:
  // These names come back as account names in the expected entries, BANCO and CAJA as debits and
  // DOCUMENTOS as a credit, so a change here has to be made there too.
  Asientos() {
    escuela.Puebla();
    RLuPagoTipo lugares;
    lugares[lpBanco] = "BANCO";
    lugares[lpCaja] = "CAJA";
    lugares[lpDocumento] = "DOCUMENTOS";
    GrabaLuPago(lugares);
  }

  // ASSERT_TRUE needs a function that returns void. When it fails it leaves just this helper, and
  // the test runs on without the movement.
  void Mueve(DocTipo alumno, Fecha fecha, int codigo, Cuota cuota, double importe, int lugar = 0) {
    ASSERT_TRUE(CC.Graba(
        {.Doc = alumno, .Fecha = fecha, .Codigo = codigo, .Cuota = cuota, .Importe = importe, .LPago = lugar}));
  }

  std::vector<std::string> Imprime(std::string_view fechas) {
    Puesto puesto(escuela);
    puesto.Menu(1732).Escribe(fechas).Tecla(CSave).Escribe("1");
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.LineasImpresas();
  }

  static std::vector<std::string> Encabezado(std::string_view titulo, std::string_view hoja) {
    return {std::string(titulo) + Izq("COLEGIO DE PRUEBA", 33) + "-  16/03/26" + std::string(hoja),
            Guiones(96),
            Blancos(25).append("Desde el 01/03/26 hasta el 31/03/26"),
            Guiones(96),
            "Legajo  Descripción                                     Parcial        Debe           Haber",
            Guiones(96)};
  }
  // An account text of 40 characters makes the detail end at column 62. A sangria of 2 then starts
  // the level total at 64, the debit column of Debe, and 17 starts it at 79, the credit column of
  // Haber.
  static std::string Cuota_(std::string_view cuenta, std::string_view parcial, int sangria = 0,
                            std::string_view total = "") {
    return " ____   " + std::string(cuenta) + "  " + Der(parcial, 12) +
           (total.empty() ? "" : Blancos(sangria) + Der(total, 12));
  }
  static std::string Debe(std::string_view cuenta, std::string_view importe) {
    return Izq(" ____   " + std::string(cuenta), 64) + Der(importe, 12);
  }
  static std::string Haber(std::string_view cuenta, std::string_view importe) {
    return Izq(" ____   " + std::string(cuenta), 79) + Der(importe, 12);
  }
  // The totals end at columns 76 and 91, exactly where Debe (64 + 12) and Haber (79 + 12) end
  // their amounts.
  static std::string Totales(std::string_view total) {
    return Izq("TOTALES", 63) + Der(total, 13) + "  " + Der(total, 13);
  }
};

TEST_F(Asientos, TheThreeEntriesBalanceAndCountUnknownStudentsUnderLevelZero) {
  const Cuota marzo(3, 2026);
  Mueve(kAna, 20260301, ccDebito, marzo, 1000);
  Mueve(kBeto, 20260301, ccDebito, marzo, 800);
  Mueve(kAna, 20260302, ccDebito, Cuota(0, 2026), 500);
  Mueve(kBorrado, 20260301, ccDebito, marzo, 300);
  // The surcharge is part of the payment that follows, not an addition to it: CAJA receives 1050,
  // of which 1000 settles the debtor and 50 goes to Recargo x Mora.
  Mueve(kAna, 20260310, ccRec1Vto, marzo, 50, lpCaja);
  Mueve(kAna, 20260310, ccPago, marzo, 1050, lpCaja);
  Mueve(kBeto, 20260311, ccParcial, marzo, 400, lpBanco);
  Mueve(kCarla, 20260312, ccDescto, Cuota(2, 2026), 100);  // a fee that nothing paid in the period
  Mueve(kBorrado, 20260313, ccDtoxAnulacion, marzo, 300);
  Mueve(kAna, 20260401, ccPago, Cuota(4, 2026), 999, lpCaja);  // after the period
  // A document payment reaches neither of the fee entries; its 200 makes up the third one, CAJA
  // against DOCUMENTOS.
  RFCCTipo pago{.TIPO = tfPago, .FACREDITACION = 20260315, .FLIA = 1, .IMPORTE = 200, .ESTADO = efCancelado};
  ASSERT_TRUE(IxGrabaFCC(pago));

  // The literal is split because a \x escape swallows the hexadecimal digits after it, and the A
  // of ASIENTO would count as one.
  std::vector<std::string> esperadas = Encabezado(
      "\x1bM\x12"
      "ASIENTO X DEBITO DE ARANCELES  --  ",
      "");
  // A level total stands on the last fee of its level: level 2 has 500 and 1.000, so 1.500,00
  // appears beside the second. On the credit side fee 0 goes to Matrículas and the March fees to
  // Aranceles.
  const std::vector<std::string> debitos = {
      Cuota_("Deudores x Aranceles Nivel 0 Cuota  3/26", "300,00", 2, "300,00"),
      Cuota_("Deudores x Aranceles Nivel 1 Cuota  3/26", "800,00", 2, "800,00"),
      Cuota_("Deudores x Aranceles Nivel 2 Cuota  0/26", "500,00"),
      Cuota_("Deudores x Aranceles Nivel 2 Cuota  3/26", "1.000,00", 2, "1.500,00"),
      Haber("Matrículas Nivel 2", "500,00"),
      Haber("Aranceles Nivel 0", "300,00"),
      Haber("Aranceles Nivel 1", "800,00"),
      Haber("Aranceles Nivel 2", "1.000,00"),
      Guiones(96),
      Totales("2.600,00")};
  esperadas.insert(esperadas.end(), debitos.begin(), debitos.end());
  const std::vector<std::string> cobranzas = Encabezado(
      "\f\x1bM\x12"
      "ASIENTO COBRANZAS DE ARANCELES  --  ",
      " - Hoja: 1");
  esperadas.insert(esperadas.end(), cobranzas.begin(), cobranzas.end());
  // Debits are 400 + 1050 + 100 + 300 = 1850 and credits 300 + 400 + 1000 + 100 + 50 = 1850.
  // Discounts and annulments balance against the debtors without touching BANCO or CAJA.
  const std::vector<std::string> cobros = {
      Debe("BANCO", "400,00"),
      Debe("CAJA", "1.050,00"),
      Cuota_("Descuentos Otorgados Nivel 3 Cuota  2/26", "100,00", 2, "100,00"),
      Cuota_("Anulación de Débitos Nivel 0 Cuota  3/26", "300,00", 2, "300,00"),
      Cuota_("Deudores x Aranceles Nivel 0 Cuota  3/26", "300,00", 17, "300,00"),
      Cuota_("Deudores x Aranceles Nivel 1 Cuota  3/26", "400,00", 17, "400,00"),
      Cuota_("Deudores x Aranceles Nivel 2 Cuota  3/26", "1.000,00", 17, "1.000,00"),
      Cuota_("Deudores x Aranceles Nivel 3 Cuota  2/26", "100,00", 17, "100,00"),
      Haber("Recargo x Mora Nivel 2", "50,00"),
      Guiones(96),
      Totales("1.850,00")};
  esperadas.insert(esperadas.end(), cobros.begin(), cobros.end());
  const std::vector<std::string> documentos = Encabezado(
      "\f\x1bM\x12"
      "ASIENTO COBRANZAS DE DOCUMENTOS  --  ",
      " - Hoja: 1");
  esperadas.insert(esperadas.end(), documentos.begin(), documentos.end());
  const std::vector<std::string> fin = {Debe("CAJA", "200,00"), Haber("DOCUMENTOS", "200,00"), Guiones(96),
                                        Totales("200,00"), "\f"};
  esperadas.insert(esperadas.end(), fin.begin(), fin.end());
  EXPECT_THAT(Imprime("010326\r310326"), ElementsAreArray(esperadas));
}

// A fee entry without movements shrinks to its six heading lines, a rule and the totals, which
// makes 8. The documents entry adds CAJA and DOCUMENTOS at zero, hence 10, and the last line is
// the form feed.
TEST_F(Asientos, APeriodWithoutMovementsPrintsTheClosingLinesAlone) {
  const std::vector<std::string> impresas = Imprime("010326\r310326");
  ASSERT_EQ(impresas.size(), 8 + 8 + 10 + 1);  // the documents entry has its two accounts
  EXPECT_EQ(impresas[7], Totales("0,00"));
  EXPECT_EQ(impresas[15], Totales("0,00"));
  // 28 characters are four control bytes and enough of the title to tell DOCUMENTOS from
  // ARANCELES.
  EXPECT_EQ(impresas[16].substr(0, 28),
            "\f\x1bM\x12"
            "ASIENTO COBRANZAS DE DOC");
  EXPECT_EQ(impresas[22], Debe("CAJA", "0,00"));
}

// Saving goes straight back to the menu here, so no "1" is typed and no print job may exist.
TEST_F(Asientos, WithoutAnEndDateNoEntryIsPrinted) {
  Mueve(kAna, 20260301, ccDebito, Cuota(3, 2026), 1000);
  Puesto puesto(escuela);
  puesto.Menu(1732).Escribe("010326\r").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
