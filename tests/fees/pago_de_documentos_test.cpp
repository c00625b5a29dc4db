/*
 * Pays a family's documents from a simulated workstation and checks what reaches both the screen
 * and the table FCC. The fixture stores the documents and one earlier payment. Each test then
 * opens menu option 154 for family 1, where the due documents come already marked, saves with
 * CSave and answers the question with S or N. The outcome is read from FCC itself, through Estado
 * for one document and Pagos for the payment rows.
 */
#include "fees/documents/pago_de_documentos.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/fees/documentos.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// Family 1's documents 500 to 502 of 100 each, due yesterday, today and next month; 499 was paid already.
class PagoDeDocumentos : public testing::Test {
 protected:
  PagoDeDocumentos() {
    escuela.Puebla();
    // Stored latest due date first, so a list left in the order of storing would fail the checks
    // on the rows.
    Documento(502, 20260416);
    Documento(501, 20260316);
    Documento(500, 20260315);
    Documento(499, 20260301, efCancelado);
    // With this older payment in place Pagos starts at one row, and a new payment is found at
    // index 1.
    RFCCTipo pago{.TIPO = tfPago,
                  .FEMISION = 20260301,
                  .FACREDITACION = 20260301,
                  .FLIA = 1,
                  .IMPORTE = 100,
                  .ESTADO = efCancelado};
    IxGrabaFCC(pago);
  }

  void Documento(int numero, Fecha vence, int estado = efPendiente) {
    RFCCTipo fila{
        .FEMISION = 20260201, .FACREDITACION = vence, .FLIA = 1, .COMPNRO = numero, .IMPORTE = 100, .ESTADO = estado};
    IxGrabaFCC(fila);
  }

  static int Estado(int numero) { return FCC.Por(IdxFCCCompNro).Busca(numero, tfDocumento)->ESTADO; }
  static std::vector<RFCCTipo> Pagos() {
    std::vector<RFCCTipo> pagos;
    for (const RFCCTipo& fila : FCC.Todos())
      if (fila.TIPO == tfPago) pagos.push_back(fila);
    return pagos;
  }

  Escuela escuela;
};

TEST_F(PagoDeDocumentos, TheDueOnesArePaid) {
  Puesto puesto(escuela);
  puesto.Menu(154).Escribe("1\r");
  const TextoDePantalla pantalla = puesto.Pantalla();
  // The window opens at column 10 of row 2; its list starts at column 2 of row 6, by due date. Those due are marked.
  const auto documento = [](int numero, std::string_view vence, bool marcado) {
    // The widths add up to the 56 columns read below: 3 + 10 + 2 + 6 + 12 + 8 + 2 + 12 + 1.
    return Junta({marcado ? "√  " : "   ", Izq("DOCUMENTO", 10), "  ", Der(std::to_string(numero), 6), "  01/02/26  ",
                  vence, "  ", Der("100,00", 12), " "});
  };
  EXPECT_EQ(puesto.Texto({10 + 2, 2 + 6}, 56), documento(500, "15/03/26", true));
  EXPECT_EQ(puesto.Texto({10 + 2, 2 + 8}, 56), documento(502, "16/04/26", false));
  EXPECT_THAT(pantalla, Not(HasSubstr("499")));
  EXPECT_EQ(puesto.Texto({10 + 30, 2 + 17}, 27), "Total a Cobrar:" + Der("200,00", 12));
  EXPECT_LT(puesto.Busca("500").y, puesto.Busca("501").y);
  puesto.Tecla(CSave);
  // The question takes two lines of 39 columns, centred in a box whose text starts at column 21 of row 14.
  EXPECT_EQ(puesto.Texto({21, 14}, 39), "Confirma el pago de los documentos 500,");
  EXPECT_EQ(puesto.Texto({21, 15}, 39), Junta({Blancos(2), "501, por el importe de ", Der("200,00", 12), Blancos(2)}));
  puesto.Escribe("S");
  EXPECT_EQ(Estado(500), efCancelado);
  EXPECT_EQ(Estado(501), efCancelado);
  EXPECT_EQ(Estado(502), efPendiente);
  // Both documents are settled by a single new row of 100 + 100, not by one row each.
  ASSERT_EQ(Pagos().size(), 2u);
  EXPECT_EQ(Pagos()[1].IMPORTE, 200);
  EXPECT_EQ(Pagos()[1].FACREDITACION, kHoyDePrueba);
  EXPECT_EQ(Pagos()[1].ESTADO, efCancelado);
}

TEST_F(PagoDeDocumentos, NoWritesNothing) {
  Puesto puesto(escuela);
  puesto.Menu(154).Escribe("1\r").Tecla(CSave).Escribe("N");
  EXPECT_EQ(Estado(500), efPendiente);
  EXPECT_EQ(Pagos().size(), 1u);
}

TEST_F(PagoDeDocumentos, ADocumentPaidMeanwhileElsewhereStopsThePayment) {
  Puesto puesto(escuela);
  puesto.Menu(154).Escribe("1\r");
  RFCCTipo pagado = FCC.Por(IdxFCCCompNro).Busca(501, tfDocumento).value();
  // Refo is given the row as it was beside the new one, so the copy must be taken before ESTADO
  // changes.
  const RFCCTipo antes = pagado;
  pagado.ESTADO = efCancelado;
  ASSERT_TRUE(FCC.Refo(antes, pagado));
  puesto.Tecla(CSave).Escribe("S");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("no se grabó el pago"));
  // 500 could still be paid, yet it stays pending: one changed document stops the whole payment.
  EXPECT_EQ(Estado(500), efPendiente);
  EXPECT_EQ(Pagos().size(), 1u);
}

}  // namespace
}  // namespace tizaro
