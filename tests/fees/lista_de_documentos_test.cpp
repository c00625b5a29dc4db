/*
 * Checks the printed list of documents falling due between two dates: which ones it takes, their
 * order, the total and the page break. Each test first stores its documents in the table, then
 * types the range on the form and compares the printed lines. The fixture fills the school
 * beforehand, so that family 1 has a name to print.
 */
#include "fees/documents/lista_de_documentos.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/fees/documentos.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Blancos(int cuantos) { return std::string(cuantos, ' '); }
std::string Rayas(int cuantas, char raya) { return std::string(cuantas, raya); }

class ListaDeDocumentos : public testing::Test {
 protected:
  ListaDeDocumentos() { escuela.Puebla(); }

  // By default a pending document of family 1; the amount is 100 in every row, so a total tells
  // how many were added up.
  static void Documento(int numero, Fecha vence, int familia = 1, int estado = efPendiente, int tipo = tfDocumento) {
    RFCCTipo fila{.TIPO = tipo,
                  .FEMISION = 20260301,
                  .FACREDITACION = vence,
                  .FLIA = familia,
                  .COMPNRO = numero,
                  .IMPORTE = 100,
                  .ESTADO = estado};
    IxGrabaFCC(fila);
  }

  Escuela escuela;
};

TEST_F(ListaDeDocumentos, ThePendingOnesInTheRange) {
  Documento(1234, 20260410);
  // Stored before the 10 April document in date order but after it here, so the expected rows also
  // prove the sorting by due date.
  Documento(7, 20260405, 77);  // a family since deleted
  Documento(8, 20260406, 1, efCancelado);
  Documento(0, 20260406, 1, efCancelado, tfPago);
  // One day past the end of the range.
  Documento(9, 20260501);
  Puesto puesto(escuela);
  puesto.Menu(1373).Escribe("010426\r300426").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Stops here if the list is too short, since the copy below skips six heading lines.
  ASSERT_GE(lineas.size(), 7u);
  EXPECT_THAT(lineas[0], HasSubstr("DOCUMENTOS A VENCER  -  COLEGIO DE PRUEBA"));
  EXPECT_THAT(lineas[0], HasSubstr("-  16/03/26  -  Hoja:  1"));
  EXPECT_EQ(lineas[2], " Desde el 01/04/26 hasta el 30/04/26.");
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  const std::string sinFamilia = "05/04/26  01/03/26         7    77" + Blancos(31) + "         100,00";
  const std::string deJuan = "10/04/26  01/03/26     1.234     1 ALVAREZ JUAN" + Blancos(18) + "         100,00";
  const std::string total = "TOTAL A COBRAR" + Blancos(46) + "              200,00";
  EXPECT_THAT(filas, ElementsAre(sinFamilia, deJuan, Rayas(80, '-'), total, Rayas(80, '='), "\f"));
}

TEST_F(ListaDeDocumentos, TheSixtySecondRowStartsASheet) {
  for (int numero = 1; numero <= 62; ++numero) Documento(numero, 20260410);
  Puesto puesto(escuela);
  puesto.Menu(1373).Escribe("010426\r300426").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains(HasSubstr("Hoja:  2")));
  const auto hoja2 = std::ranges::find_if(lineas, [](const std::string& l) { return l.find("Hoja:  2") != l.npos; });
  // Six heading lines and 61 rows fill the first sheet, so the second starts at index 67.
  EXPECT_EQ(hoja2 - lineas.begin(), 6 + 61);
  // The form feed opens the new sheet's heading instead of taking a line of its own.
  EXPECT_EQ(hoja2->front(), '\f');
}

TEST_F(ListaDeDocumentos, NothingDuePrintsNothing) {
  Documento(1, 20260510);
  Puesto puesto(escuela);
  puesto.Menu(1373).Escribe("010426\r300426").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.Impreso(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
