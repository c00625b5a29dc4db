#include "fees/documents/pago_de_documentos.h"

#include <gmock/gmock.h>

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
    Documento(502, 20260416);
    Documento(501, 20260316);
    Documento(500, 20260315);
    Documento(499, 20260301, efCancelado);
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
  EXPECT_THAT(pantalla, HasSubstr("DOCUMENTO      500  01/02/26  15/03/26        100,00"));
  EXPECT_THAT(pantalla, HasSubstr("DOCUMENTO      502  01/02/26  16/04/26        100,00"));
  EXPECT_THAT(pantalla, Not(HasSubstr("499")));
  EXPECT_THAT(pantalla, HasSubstr("Total a Cobrar:      200,00"));
  EXPECT_LT(puesto.Busca("500").y, puesto.Busca("501").y);
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el pago de los documentos 500,"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("501, por el importe de       200,00"));
  puesto.Escribe("S");
  EXPECT_EQ(Estado(500), efCancelado);
  EXPECT_EQ(Estado(501), efCancelado);
  EXPECT_EQ(Estado(502), efPendiente);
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
  const RFCCTipo antes = pagado;
  pagado.ESTADO = efCancelado;
  ASSERT_TRUE(FCC.Refo(antes, pagado));
  puesto.Tecla(CSave).Escribe("S");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("no se grabó el pago"));
  EXPECT_EQ(Estado(500), efPendiente);
  EXPECT_EQ(Pagos().size(), 1u);
}

}  // namespace
}  // namespace tizaro
