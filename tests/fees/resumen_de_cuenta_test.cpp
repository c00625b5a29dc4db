// The statement of a student's current account, or of the whole family's, between two dates.
#include <gmock/gmock.h>

#include "platform/ajustes.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/fechas.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Raya(int largo) { return std::string(largo, '-'); }

// Ana owes the enrolment fee, charged without a date, and March, of which she paid 600; April falls on the 31st.
class ResumenDeCuenta : public testing::Test {
 protected:
  ResumenDeCuenta() {
    escuela.Puebla();
    RCodigoTipo nombres;
    // The statement prints these names in front of the fee, so both the printed lines and the
    // screen text expected below depend on them.
    nombres[ccDebito] = "DEBITO";
    nombres[ccPago] = "PAGO";
    GrabaCodigo(nombres);
    // This row goes straight into the table with date 0 and number 9, apart from the numbers 1 to
    // 3 of the debits below.
    EXPECT_TRUE(CC.Graba({kAna, 1, 0, ccDebito, Cuota(0, 2026), 9, 0, 5000}));
    // The order of these calls fixes the numbers that the tests expect: debits and receipts are
    // counted separately, so the payment after debit 2 is receipt 1.
    escuela.Debita(kAna, Cuota(3, 2026), 1000, 20260301);    // debit 1
    escuela.Debita(kBeto, Cuota(3, 2026), 800, 20260302);    // debit 2
    escuela.Paga(kAna, Cuota(3, 2026), 600, 20260305);       // receipt 1
    escuela.Debita(kAna, Cuota(4, 2026), 1100.5, 20260331);  // debit 3
    escuela.Paga(kAna, Cuota(4, 2026), 100, 20260401);       // receipt 2
  }

  // `espacio` widens the gap before the date: 0 for one student, 31 for a family, which is the
  // width of the student column added there.
  static std::string Titulo(int espacio) {
    return "\x1bM\x12RESUMEN DE CTA. CTE. --  COLEGIO DE PRUEBA" + Blancos(18 + espacio) +
           "16/03/26   -   Hoja Nro.: 1";
  }

  Escuela escuela;
};

TEST_F(ResumenDeCuenta, ListsThePeriodAfterTheBalanceBeforeIt) {
  Puesto puesto(escuela);
  puesto.Menu(1711).Escribe("2-15\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("ALVAREZ ANA"));
  puesto.Escribe("020326\r310326\r\rI").Tecla(CSave);
  // No line shows the earlier balance; it is only carried into the last column. Before 02/03/26
  // Ana owed 5000 + 1000 = 6000, so her payment leaves 5400 and April's debit makes it 6500.50.
  // The debit of the 31st shows that the end date is included; Beto's 800 is not counted.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(
          Titulo(0), Raya(96), "Alumno : ALVAREZ ANA, Legajo Nro. 15, PRIMARIO.", Raya(96),
          "  Fecha   Concepto                  Nro.Comprobante         Debe         Haber         Saldo", Raya(96),
          " 05/03/26 PAGO  3/26" + Blancos(18) + "0000-00000001 " + Blancos(14) + "      600,00   " + "    5.400,00",
          " 31/03/26 DEBITO  4/26" + Blancos(16) + Blancos(12) + "3 " + "      1.100,50" + Blancos(12) + "   " +
              "    6.500,50",
          Raya(96) + "\f"));

  // Then another statement.
  puesto.Escribe("2-15\r010426\r010426\r\rI").Tecla(CSave);
  // Index 6 is the first movement after the six heading lines, here of the second printout alone.
  // Its one-day period starts from the 6500.50 above and takes off 100.
  EXPECT_THAT(puesto.LineasImpresas().at(6), " 01/04/26 PAGO  4/26" + Blancos(18) + "0000-00000002 " + Blancos(14) +
                                                 "      100,00   " + "    6.400,50");
}

TEST_F(ResumenDeCuenta, TheFamilyStatementNamesEachLinesStudent) {
  Puesto puesto(escuela);
  puesto.Menu(1711).Escribe("2-15\r\r\rX\rI").Tecla(CSave);
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Six heading lines, the six movements of Ana and Beto together, and the closing rule.
  ASSERT_EQ(lineas.size(), 6 + 6 + 1u);
  EXPECT_EQ(lineas[0], Titulo(31));
  EXPECT_EQ(lineas[1], "\x1bP\x0f" + Raya(132));
  // The family's sheet changes to 10 cpi condensed type after the title, for lines of 132 columns
  // instead of 96.
  EXPECT_EQ(lineas[2], "Familia:    1");
  EXPECT_EQ(lineas[4],
            "  Fecha   Concepto                  Nro.Comprobante Alumno                                 Debe"
            "         Haber         Saldo");
  // The charge without a date comes first and counts.
  EXPECT_EQ(lineas[6], " " + MFecha(0) + " DEBITO  0/26" + Blancos(16) + Blancos(12) + "9 " + Izq("ALVAREZ ANA", 31) +
                           "      5.000,00" + Blancos(12) + "   " + "    5.000,00");
  EXPECT_EQ(lineas[8], " 02/03/26 DEBITO  3/26" + Blancos(16) + Blancos(12) + "2 " + Izq("ALVAREZ BETO", 31) +
                           "        800,00" + Blancos(12) + "   " + "    6.800,00");
  // Ana's last payment leaves the family owing 5000 + 1000 + 800 - 600 + 1100.50 - 100.
  EXPECT_EQ(lineas[11], " 01/04/26 PAGO  4/26" + Blancos(18) + "0000-00000002 " + Izq("ALVAREZ ANA", 31) + Blancos(2) +
                            Blancos(12) + Der("100,00", 12) + Blancos(3) + Der("7.200,50", 12));
  EXPECT_EQ(lineas[12], Raya(132) + "\f");
}

TEST_F(ResumenDeCuenta, AStudentWithoutAPlaceThisYear) {
  // Clearing this year's entry removes level and number, so 1-7 finds nobody and beeps. The search
  // by document still reaches him, and the heading then shows number 0 and an empty level name.
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Info(Ciclo_Actual) = {}; });
  Puesto puesto(escuela);
  puesto.Menu(1711).Escribe("1-7\r");
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Tecla(CBusca).Escribe("2-48000007\r\r\r\rI").Tecla(CSave);
  EXPECT_EQ(puesto.LineasImpresas().at(2), "Alumno : ALVAREZ BETO, Legajo Nro. 0, .");
}

TEST_F(ResumenDeCuenta, OnTheScreen) {
  Puesto puesto(escuela);
  puesto.Menu(1711).Escribe("2-15\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Resumen de Deuda "));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("DEBITO  0/26"));
  puesto.Tecla(CEsc).Tecla(CEsc).Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

TEST_F(ResumenDeCuenta, GivingUpOnThePrinterLeavesTheCommand) {
  CompletaInstalacion();
  GrabaAjustes({{"LPT1", (escuela / "APAGADA" / "lp0").string()}});
  Puesto puesto(escuela);
  puesto.Menu(1711).Escribe("2-15\r\r\r\rI").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("fuera de linea"));
  // One ESC at the printer's message ends the whole command, with no return to the student
  // question.
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
