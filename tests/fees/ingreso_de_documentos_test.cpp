/*
 * Drives the entry screen behind menu command 1372 by keystrokes and checks what it leaves behind:
 * rows in FCC, text on the screen and lines at the printer. The fixture fills a school, Escribe
 * types one standard set of documents, and Filas reads the table back. A set is stored as a whole
 * or not at all, numbered on from the first number typed. Printing is a separate choice, confirmed
 * again for each document.
 */
#include "fees/documents/ingreso_de_documentos.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/fees/documentos.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::vector<RFCCTipo> Filas() { return FCC.Todos().Lista(); }

class IngresoDeDocumentos : public testing::Test {
 protected:
  IngresoDeDocumentos() { escuela.Puebla(); }

  // Family 1, issued today, from number 500: 10 April 100, 10 May 200, an empty pair, 10 June 300.
  static void Escribe(Puesto& puesto, bool imprime) {
    // The space changes the print switch from its initial yes, and CClear empties the proposed
    // number before 500 is typed.
    puesto.Menu(1372).Escribe("1\r\r").Escribe(imprime ? "\r" : " \r").Tecla(CClear);
    puesto.Escribe("500\r100426\r1234.5\r100526\r200\r\r\r100626\r300").Tecla(CSave);
  }

  Escuela escuela;
};

TEST_F(IngresoDeDocumentos, AnEmptyPairTakesNoNumber) {
  Puesto puesto(escuela);
  Escribe(puesto, false);
  const std::vector<RFCCTipo> filas = Filas();
  ASSERT_THAT(filas, SizeIs(3));
  EXPECT_EQ(filas[0].COMPNRO, 500);
  EXPECT_EQ(filas[0].FACREDITACION, 20260410);
  EXPECT_EQ(filas[0].IMPORTE, 1234.5);
  EXPECT_EQ(filas[1].COMPNRO, 501);
  EXPECT_EQ(filas[2].COMPNRO, 502);
  EXPECT_EQ(filas[2].FACREDITACION, 20260610);
  EXPECT_EQ(filas[2].IMPORTE, 300);
  for (const RFCCTipo& fila : filas) {
    EXPECT_EQ(fila.TIPO, tfDocumento);
    EXPECT_EQ(fila.ESTADO, efPendiente);
    EXPECT_EQ(fila.FLIA, 1);
    EXPECT_EQ(fila.FEMISION, kHoyDePrueba);
  }
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST_F(IngresoDeDocumentos, ANumberTakenStopsTheWholeSet) {
  RFCCTipo tomado{.FACREDITACION = 20260101, .FLIA = 2, .COMPNRO = 501, .IMPORTE = 50};
  ASSERT_TRUE(IxGrabaFCC(tomado));
  Puesto puesto(escuela);
  puesto.Menu(1372).Escribe("1\r");
  // The number proposed follows the last one stored, although 501 belongs to family 2 and family 1
  // is on the screen.
  EXPECT_EQ(puesto.Texto({55, 10}, 7), "    502");
  puesto.Escribe("\r \r").Tecla(CClear).Escribe("500\r100426\r100\r100526\r200").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Ya existe un Documento Nro. 501. Imposible de Ingresar."));
  // Only the planted row is left: 500 was free, yet it was not stored either.
  EXPECT_THAT(Filas(), SizeIs(1));
}

// The screen keeps the family after a save; taken again, it shows its parent and the number after the last one stored.
TEST_F(IngresoDeDocumentos, TheSameFamilyAfterASaveIsShownAgain) {
  Puesto puesto(escuela);
  Escribe(puesto, false);
  EXPECT_EQ(puesto.Texto({40, 7}, 19), std::string(19, ' '));
  puesto.Escribe("1\r");
  EXPECT_EQ(puesto.Texto({40, 7}, 19), "Padre: ALVAREZ JUAN");
  EXPECT_EQ(puesto.Texto({55, 10}, 7), "    503");
}

TEST_F(IngresoDeDocumentos, EachDocumentIsPrintedWhenItsFormIsIn) {
  Puesto puesto(escuela);
  Escribe(puesto, true);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Datos del Firmante"));
  // CSave accepts the signer's form and 1 picks the printer; then S, N, S answer for 500, 501 and
  // 502.
  puesto.Tecla(CSave).Escribe("1").Escribe("S").Escribe("N").Escribe("S");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains(HasSubstr("Nº:    500                10    Abril          2026")));
  EXPECT_THAT(lineas, Contains(HasSubstr("Nº:    502                10    Junio          2026")));
  EXPECT_THAT(lineas, Not(Contains(HasSubstr("Nº:    501"))));
  EXPECT_THAT(lineas, Contains("\n           EL DIA 10 DE Abril DE 2026"));
  // The control byte has a literal of its own because an escape joined to the amount would take
  // its digit 1 too.
  EXPECT_THAT(lineas, Contains("\n" + std::string(60, ' ') + "\x0E" + "1.234,50"));
  EXPECT_THAT(lineas, Contains("                 ALVAREZ JUAN"));
  EXPECT_THAT(Filas(), SizeIs(3));
}

}  // namespace
}  // namespace tizaro
