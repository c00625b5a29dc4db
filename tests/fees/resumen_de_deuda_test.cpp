// What one family owes, updated to a typed date: by student, by fee, and its pending payment documents.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/fees/documentos.h"
#include "tables/students/promesas.h"
#include "ui/impresion/escp.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);
const std::string kGuiones(80, '-');
const std::string kPuntos = [] {
  std::string raya;
  for (int vez = 0; vez < 40; ++vez) raya += "- ";
  return raya;
}();
const std::string kTitulos = " Cuota Niv./Legajo    Importe  Actualiz.   Recgo.x Mora  Total    Total x Cuota";

std::string Importes(std::initializer_list<std::string_view> importes) {
  std::string linea;
  for (const std::string_view importe : importes) linea += Der(importe, 12);
  return linea;
}

std::string Total(const std::string& importe) {
  return "D E U D A   T O T A L   (Actualizada al 15/04/26) " + Blancos(14) + Der(importe, 12);
}

void Documento(int numero, Fecha vence, double importe, int familia = 1, int estado = efPendiente,
               int tipo = tfDocumento) {
  RFCCTipo fila{.TIPO = tipo,
                .FEMISION = 20260310,
                .FACREDITACION = vence,
                .FLIA = familia,
                .COMPNRO = numero,
                .IMPORTE = importe,
                .ESTADO = estado};
  IxGrabaFCC(fila);
}

// Today is 16/03/26; the debt is updated to 15/04/26. March fell due on the 10th of March with a surcharge of 5 %,
// which an update to April's value does not take; April on the 10th of April. Family 1: Ana (level 2, number 15) owes
// March (1000) and April (1200), which she promised for the 20th of April; Beto (level 1, number 7) paid 200 of his 500
// of March and promised the rest for the 1st of April.
class ResumenDeDeuda : public testing::Test {
 protected:
  ResumenDeDeuda() {
    escuela.Puebla();
    escuela.FijaVencimientos(kMarzo, {{20260310, 5}});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}});
    escuela.FijaArancel(kAbril, 1, {800});
    escuela.FijaArancel(kAbril, 2, {1200});
    escuela.Debita(kAna, kMarzo, 1000, 20260301);
    escuela.Debita(kAna, kAbril, 1200, 20260401);
    escuela.Debita(kBeto, kMarzo, 500, 20260301);
    escuela.Movimiento(kBeto, ccParcial, kMarzo, 200, 20260305);
    Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kAbril, .Fecha = 20260420});
    Prome.Graba({.NFlia = 1, .Doc = kBeto, .Cuota = kMarzo, .Fecha = 20260401});
  }

  std::vector<std::string> Lineas(std::string_view teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1716).Escribe(teclas).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }

  Escuela escuela;
};

TEST_F(ResumenDeDeuda, UpdatedToTheTypedDateByStudentByFeeAndItsDocuments) {
  Documento(1234, 20260501, 1500);
  Documento(1233, 20260410, 750.50);
  Documento(999, 20260401, 300, 1, efCancelado);
  Documento(0, 20260402, 200, 1, efPendiente, tfPago);
  Documento(555, 20260403, 400, 2);
  // Family 1, fees 0 to 11 of 2026, updated to April's value, arrears of 0,1 % a day up to 15/04/26.
  const std::vector<std::string> lineas = Lineas("1\r\r\rS\r4/26\rS\r150426\r0.1");
  // Updated, March runs its arrears from April's due date: 5 days. Ana's March: 1200 - 1000 = 200 more, and
  // 5 x 0,1 % x 1200 = 6. Her April is not updated and runs from its own due date: 5 x 0,1 % x 1200 = 6.
  // Beto owes 60 %: 60 % of 800 = 480, 180 more, 5 x 0,1 % x 480 = 2,40. His promise has run out by the 15th;
  // Ana's has not, so her April is in bold.
  EXPECT_THAT(
      lineas,
      ElementsAre(
          PicaOn + CondOff + "RESUMEN DE DEUDA  --  " + Izq("COLEGIO DE PRUEBA", 31) + "16/03/26 - Hoja Nro.:  1",
          kGuiones, Blancos(28) + "Familia Nro.: 1.", kGuiones,
          " Niv./Legajo Cuota    Importe  Actualiz.   Recgo.x Mora  Total    Total x Cuota", kGuiones,
          "  2   15 " + Izq("ALVAREZ ANA", 31), kPuntos,
          Blancos(10) + " 3/26 " + Importes({"1.000,00", "200,00", "6,00", "1.206,00"}),
          Blancos(9) + EOn + "( 4/26)" + Importes({"1.200,00", "0,00", "6,00"}) + EOff +
              Importes({"1.206,00", "2.412,00"}),
          kPuntos, "  1    7 " + Izq("ALVAREZ BETO", 31), kPuntos,
          Blancos(10) + " 3/26 " + Importes({"300,00", "180,00", "2,40", "482,40", "482,40"}), kGuiones,
          Total("2.894,40"),
          // By fee, the higher level first.
          "\n\nRESUMEN X CUOTA", kGuiones, kTitulos, kGuiones,
          "  3/26   2   15 " + Importes({"1.000,00", "200,00", "6,00", "1.206,00"}),
          Blancos(7) + "  1    7 " + Importes({"300,00", "180,00", "2,40", "482,40", "1.688,40"}), kPuntos,
          EOn + "( 4/26)  2   15 " + Importes({"1.200,00", "0,00", "6,00", "1.206,00"}) + EOff + Importes({"1.206,00"}),
          kGuiones, Total("2.894,40"),
          // Only pending documents, by due date: 750,50 + 1500.
          "\n\nRESUMEN DE DEUDA DOCUMENTADA", kGuiones, " Fecha    Emitido    Número        Importe", kGuiones,
          "10/04/26  10/03/26     1.233           750,50", "01/05/26  10/03/26     1.234         1.500,00", kGuiones,
          Izq("TOTAL DOCUMENTOS", 25) + Der("2.250,50", 20), std::string(80, '=') + FF));
}

TEST_F(ResumenDeDeuda, NotUpdatedTheArrearsRunFromTheFeesOwnDueDate) {
  // Fees 3 and 4 only, with arrears and no updating: Ana's March runs 36 days, 36 x 0,1 % x 1000 = 36.
  // Beto's March: 36 x 0,1 % x 300 = 10,80. April: 5 x 0,1 % x 1200 = 6.
  const std::vector<std::string> lineas = Lineas("1\r3/26\r4/26\r\r\rS\r150426\r0.1");
  ASSERT_GE(lineas.size(), 14U);
  EXPECT_THAT(
      std::vector(lineas.begin() + 8, lineas.begin() + 15),
      ElementsAre(Blancos(10) + " 3/26 " + Importes({"1.000,00", "0,00", "36,00", "1.036,00"}),
                  Blancos(9) + EOn + "( 4/26)" + Importes({"1.200,00", "0,00", "6,00"}) + EOff +
                      Importes({"1.206,00", "2.242,00"}),
                  kPuntos, "  1    7 " + Izq("ALVAREZ BETO", 31), kPuntos,
                  Blancos(10) + " 3/26 " + Importes({"300,00", "0,00", "10,80", "310,80", "310,80"}), kGuiones));
}

TEST_F(ResumenDeDeuda, ThoseWhoNoLongerAttendOnTheDateAreLeftOutWhenAsked) {
  // Beto leaves on the 10th of April: still attending today, but not on the date of updating.
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.FEgreso = 20260410; });
  const std::vector<std::string> lineas = Lineas("1\r\r\r\r\r\r150426\r\rN");
  EXPECT_THAT(lineas, Not(Contains(HasSubstr("ALVAREZ BETO"))));
  EXPECT_THAT(lineas, Contains(Total("2.200,00")).Times(2));
}

TEST_F(ResumenDeDeuda, WithoutALevelThisYearTheStudentShowsByDocumentAndIsNotUpdated) {
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Info(Ciclo_Actual).Nivel = 0; });
  const std::vector<std::string> lineas = Lineas("1\r\r\rS\r4/26\r\r150426");
  EXPECT_THAT(lineas, Contains("48000007 " + Izq("ALVAREZ BETO", 31)));
  EXPECT_THAT(lineas, Contains(Blancos(10) + " 3/26 " + Importes({"300,00", "0,00", "0,00", "300,00", "300,00"})));
  // In the summary by fee he has no level and no number, after Ana.
  EXPECT_THAT(lineas, Contains(Blancos(7) + "  0    0 " + Importes({"300,00", "0,00", "0,00", "300,00", "1.500,00"})));
}

TEST_F(ResumenDeDeuda, NothingOwedPrintsNoHeadingButTheTotalsAndTheDocuments) {
  Documento(555, 20260403, 400, 2);
  EXPECT_THAT(Lineas("2\r\r\r\r\r\r150426"),
              ElementsAre(Importes({"0,00"}), kGuiones, Total("0,00"), "\n\nRESUMEN X CUOTA", kGuiones, kTitulos,
                          kGuiones, kGuiones, Total("0,00"), "\n\nRESUMEN DE DEUDA DOCUMENTADA", kGuiones,
                          " Fecha    Emitido    Número        Importe", kGuiones,
                          "03/04/26  10/03/26       555           400,00", kGuiones,
                          Izq("TOTAL DOCUMENTOS", 25) + Der("400,00", 20), std::string(80, '=') + FF));
  // Without documents the report ends with the totals.
  EXPECT_THAT(Lineas("3\r\r\r\r\r\r150426"),
              ElementsAre(Importes({"0,00"}), kGuiones, Total("0,00"), "\n\nRESUMEN X CUOTA", kGuiones, kTitulos,
                          kGuiones, kGuiones, Total("0,00"), FF));
}

// A sheet holds 37 lines of students: the heading's are not counted, a student takes two and each fee one.
class HojaDeAlumnos : public ResumenDeDeuda, public testing::WithParamInterface<int> {};

TEST_P(HojaDeAlumnos, TheSummaryByFeeStartsANewSheetAfterIt) {
  const int cuotas = GetParam();
  Cuota cuota(0, 2025);
  for (int vez = 0; vez < cuotas; ++vez, IncCuota(cuota)) escuela.Debita(kDario, cuota, 10);
  const std::vector<std::string> lineas = Lineas("3\r0/25\r29/26\r\r\r\r150426");
  const std::string resumen = (cuotas + 2 > 37 ? FF : "") + "\n\nRESUMEN X CUOTA";
  EXPECT_THAT(lineas, Contains(resumen));
  EXPECT_THAT(lineas, Contains(HasSubstr("\f")).Times(cuotas + 2 > 37 ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(ResumenDeDeuda, HojaDeAlumnos, testing::Values(35, 36));

TEST_F(ResumenDeDeuda, AFamilyIsTakenOnlyWithStudents) {
  Puesto puesto(escuela);
  // Family 9 has none: the number is refused, and F2 does not start the report.
  puesto.Menu(1716).Escribe("9").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Familia Nro.           : 9___   "));
  puesto.Tecla(CClear).Escribe("1\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Familia Nro.           :    1 ALVAREZ ANA"));
  puesto.Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(), Contains(Blancos(28) + "Familia Nro.: 1."));
}

// Abandoned at the second student: Ana's lines stay, and neither totals nor summaries follow them.
TEST_F(ResumenDeDeuda, AnAbandonedSummaryEndsWithoutTotals) {
  Puesto puesto(escuela);
  puesto.Menu(1716).Escribe("1").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains("  2   15 " + Izq("ALVAREZ ANA", 31)));
  EXPECT_THAT(lineas, Not(Contains(HasSubstr("BETO"))));
  EXPECT_THAT(lineas, Not(Contains(HasSubstr("D E U D A"))));
  EXPECT_THAT(lineas, Not(Contains(HasSubstr("RESUMEN X CUOTA"))));
}

TEST_F(ResumenDeDeuda, EscapeOrNoFamilyPrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1716);
  // The keys of the help line stand out from their descriptions.
  EXPECT_EQ(puesto.Texto({17, 22}, 4), "F2:C");
  EXPECT_EQ(puesto.AtributoEn({17, 22}), kBrillante);
  EXPECT_EQ(puesto.AtributoEn({19, 22}), kNormal);
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  puesto.Menu(1716).Tecla(CSave);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
