/*
 * Tests what the office prints from a month of purchases: the VAT journal (menu 373), the reports
 * users define themselves (menu 382) and the budget worksheet (menu 374). The fixture posts five
 * vouchers, chosen so that each report has something to leave out or to treat specially. What a
 * voucher contributes depends on its accounts: their VAT class picks the journal column, their
 * number places them in a user report, and their budget class puts them on the worksheet.
 * Accounts, suppliers and operations are stored before the vouchers that name them.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/proveedores.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Purchases of a month: what the VAT journal and the office's own reports are drawn from.
class Compras : public Libros {
 protected:
  // CIVA decides the journal column: COMPRAS goes to taxed purchases, IVA CREDITO to VAT and
  // EXENTAS to exempt ones. PROVEEDORES and VARIOS have no VAT class, so they add nothing to the
  // journal.
  Compras() {
    escuela.AltaCuenta(20, 21010100, "PROVEEDORES");
    Cuenta.Guarda({.LEGAJO = 40, .CODIGO = 51010100, .DESCRIPCION = "COMPRAS", .CIVA = Iva_Gravada});
    Cuenta.Guarda({.LEGAJO = 41, .CODIGO = 11050100, .DESCRIPCION = "IVA CREDITO", .CIVA = Iva_IVA_General});
    Cuenta.Guarda({.LEGAJO = 42, .CODIGO = 51020100, .DESCRIPCION = "EXENTAS", .CIVA = Iva_Exenta});
    escuela.AltaCuenta(43, 51030100, "VARIOS");
    Prove.Guarda({.Numero = 7, .RSocial = "LIBRERIA SUR", .Cuit = "30-11111111-1"});
    // Operation 1 is marked for occasional suppliers, whose name and C.U.I.T. are kept with the
    // voucher instead of in the supplier table.
    COpera.Guarda({.NUMERO = 1, .DESCRIPCION = "OCASIONAL", .PROVE_CLI = 'X'});
    COpera.Guarda({.NUMERO = 2, .DESCRIPCION = "COMPRA"});
    // The last eight digits of Numero are the voucher's number and those before them the prefix:
    // 300'000'015 prints as 0003-00000015.
    escuela.Asienta(
        {.Operacion = 2, .Proveedor = 7, .Fecha = 20260305, .Tipo = 1, .Numero = 300'000'015},
        {{.Legajo = 40, .Importe = 1000}, {.Legajo = 41, .Importe = 210}, {.Legajo = 20, .Importe = -1210}});
    escuela.Asienta({.Operacion = 2, .Proveedor = 7, .Fecha = 20260306, .Tipo = 2, .Numero = 1},  // no VAT
                    {{.Legajo = 40, .Importe = 5}, {.Legajo = 20, .Importe = -5}});
    // Asienta returns the number of the new entry, and ProVs needs it as key to tie the occasional
    // supplier to this voucher.
    const int ocasional = escuela.Asienta(
        {.Operacion = 1, .Fecha = 20260307, .Tipo = 1, .Numero = 16, .Detalle = "COMPRA OCASIONAL"},
        {{.Legajo = 42, .Importe = 100}, {.Legajo = 41, .Importe = -10}, {.Legajo = 20, .Importe = -90}});
    ProVs.Guarda({ocasional, "JUAN PEREZ", "20-2222222-3"});
    // Neither account has a VAT class, so the journal skips this voucher, though the summary
    // report counts its 30 on PROVEEDORES.
    escuela.Asienta({.Operacion = 2, .Fecha = 20260308, .Tipo = 1, .Numero = 17, .Detalle = "SIN IVA"},
                    {{.Legajo = 20, .Importe = 30}, {.Legajo = 43, .Importe = -30}});
    // Supplier 9 is not on file, which brings out the error text in the journal. The voucher has a
    // single line, so it does not balance and adds 50 to the debits alone.
    escuela.Asienta({.Operacion = 2, .Proveedor = 9, .Fecha = 20260309, .Tipo = 1, .Numero = 18},
                    {{.Legajo = 40, .Importe = 50}});
  }

  // The values for the form are separated by \r, and CSave follows the last one directly. The
  // closing "1" is needed before the lines can be read.
  std::vector<std::string> Imprime(int comando, std::string_view parametros) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(parametros).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }

  // The six VAT columns and their sum.
  static std::string Iva(std::initializer_list<std::string_view> columnas, std::string_view total) {
    std::string linea;
    // An empty column takes 13 blanks, the width of an amount and its separator, so the later
    // columns stay in place.
    for (const std::string_view columna : columnas) linea += columna.empty() ? Blancos(13) : Der(columna, 12) + " ";
    return linea + Der(total, 12);
  }
};

// The third value typed, 5, is the number of the first sheet. The VAT total is 210 - 10 = 200 and
// the whole 1210 + 90 + 50 = 1350. The zero byte in the heading is added as std::string(1, '\0')
// because a string built from a plain literal would end there.
TEST_F(Compras, TheVatJournalSplitsEachVoucherByTheColumnsOfItsAccounts) {
  const std::string ceros = Iva({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, "0,00");
  EXPECT_THAT(
      Imprime(373, "010326\r310326\r5"),
      ElementsAre("\x1b"
                  "C" +
                      std::string(1, '\0') + "\x0c\x1bM\x0f\n\nDIARIO DE IVA COMPRAS  --  " +
                      Izq("EMPRESA DE PRUEBA", 32) + "  C.U.I.T.: " + Izq("30-12345678-9", 15) +
                      "     Desde: 01/03/26    Hasta: 31/03/26       Hoja Nro.:   5",
                  Guiones(160),
                  "Fecha    Comprobante           C.U.I.T.     Nombre / Razón Social     "
                  "Cpra.Gravada Cto.No Grav.    I.V.A     I.V.A  Adic. Cpra.Exenta  Imp.Varios      Total",
                  Guiones(160), Izq("T R A N S P O R T E", 70) + ceros,
                  "05/03 FC A    0003-00000015 " + Izq("30-11111111-1", 15) + Izq("LIBRERIA SUR", 26) + " " +
                      Iva({"1.000,00", "", "210,00", "", "", ""}, "1.210,00"),
                  // An occasional supplier; a credit on a VAT account lowers its column.
                  "07/03 FC A    0000-00000016 " + Izq("20-2222222-3", 15) + Izq("JUAN PEREZ", 26) + " " +
                      Iva({"", "", "-10,00", "", "100,00", ""}, "90,00"),
                  "09/03 FC A    0000-00000018 " + Blancos(15) + "** E R R O R   en Prove **  " +
                      Iva({"50,00", "", "", "", "", ""}, "50,00"),
                  Guiones(160),
                  Izq("T O T A L E S", 70) + Iva({"1.050,00", "0,00", "200,00", "0,00", "100,00", "0,00"}, "1.350,00"),
                  "\x1bP\x12\f"));
}

// Vouchers dated in April keep those of the constructor out of the count. A sheet has 5 heading
// lines, the last of them the carried amounts, and closes with a rule and the carried amounts
// again.
TEST_F(Compras, TheVatJournalCarriesItsTotalsToTheNextSheet) {
  for (int numero = 1; numero <= 60; ++numero)
    escuela.Asienta({.Operacion = 2, .Proveedor = 7, .Fecha = 20260410, .Tipo = 1, .Numero = 100 + numero},
                    {{.Legajo = 40, .Importe = 10}, {.Legajo = 20, .Importe = -10}});
  const std::vector<std::string> impresas = Imprime(373, "010426\r300426\r12");
  // 59 vouchers fill the first sheet, number 12; the 60th goes to sheet 13 under the amounts carried.
  ASSERT_EQ(impresas.size(), 5 + 59 + 2 + 5 + 1 + 2 + 1);
  // 59 vouchers of 10 each make 590,00. The same line must end sheet 12 and stand last in the
  // heading of sheet 13.
  const std::string llevado =
      Izq("T R A N S P O R T E", 70) + Iva({"590,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, "590,00");
  EXPECT_EQ(impresas[5 + 59 + 1], llevado);
  EXPECT_THAT(impresas[5 + 59 + 2], testing::EndsWith("Hoja Nro.:  13"));
  EXPECT_THAT(impresas[5 + 59 + 2], testing::StartsWith("\f"));
  EXPECT_EQ(impresas[5 + 59 + 2 + 4], llevado);
  // On the second sheet 5 heading lines, one voucher and a rule precede the totals, which puts
  // them at offset 7.
  EXPECT_EQ(impresas[5 + 59 + 2 + 7],
            Izq("T O T A L E S", 70) + Iva({"600,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, "600,00"));
}

// Accounts are printed by number, first those with debits and then those with credits, so 20 and
// 41 appear twice. COMPRAS sums 1000 + 5 + 50 = 1055, including the voucher that the VAT journal
// leaves out. The totals differ because accounts 42 and 43 are outside the ranges and one voucher
// has no counterpart.
TEST_F(Compras, AUserReportSumsTheAccountsOfItsRanges) {
  Info.Guarda({.NUMERO = 1,
               .TITULO = "GASTOS",
               .DET_RES = Info_Resumen,
               .TODOS = 'X',
               .CUENTAS_1 = "40..41",
               .CUENTAS_2 = "20"});
  // A credit is pushed 18 columns to the right, one amount of 17 and a blank, to match the second
  // figure of the totals line.
  const auto linea = [](std::string_view cuenta, std::string_view debe, std::string_view haber) {
    return Izq(cuenta, 44) + (debe.empty() ? Blancos(18) + Der(haber, 17) : Der(debe, 17));
  };
  EXPECT_THAT(
      Imprime(382, "1\r010326\r310326"),
      ElementsAre("\x1b"
                  "EGASTOS\x1b"
                  "F  --  " +
                      Izq("EMPRESA DE PRUEBA", 30) + "  --  16/03/26",
                  Guiones(80), "     Movimientos procesados desde el 01/03/26 hasta 31/03/26.", Guiones(80),
                  "Legajo  Código   Descripción                          Debe             Haber", Guiones(80),
                  linea("   20  21010100  PROVEEDORES", "30,00", ""), linea("   40  51010100  COMPRAS", "1.055,00", ""),
                  linea("   41  11050100  IVA CREDITO", "210,00", ""),
                  linea("   20  21010100  PROVEEDORES", "", "1.305,00"),
                  linea("   41  11050100  IVA CREDITO", "", "10,00"), Guiones(80),
                  Izq("TOTALES ... ", 44) + Der("1.295,00", 17) + " " + Der("1.315,00", 17) + "\f"));
}

// Report 5 does not exist, so saving beeps, prints nothing and stays in the form. The number typed
// next lands in the report field again, where the title of report 1 appears.
TEST_F(Compras, AUserReportMustBeDefined) {
  Info.Guarda({.NUMERO = 1, .TITULO = "GASTOS", .DET_RES = Info_Resumen, .TODOS = 'X', .CUENTAS_1 = "40"});
  Puesto puesto(escuela);
  puesto.Menu(382).Escribe("5\r010326\r310326").Tecla(CSave);
  EXPECT_GE(puesto.Beeps(), 1);
  EXPECT_FALSE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
  EXPECT_THAT(puesto.Escribe("1\r").Pantalla(), testing::HasSubstr("GASTOS"));
}

// The range holds account 42 alone, which just the occasional purchase touches. Its lines for 41
// and 20 are printed too, so the listing balances at 100,00. Date, detail and voucher number stand
// on the first line only.
TEST_F(Compras, AUserListingPrintsEveryLineOfTheVouchersThatTouchItsAccounts) {
  Info.Guarda({.NUMERO = 2, .TITULO = "EXENTAS", .DET_RES = Info_Listado, .TODOS = 'X', .CUENTAS_1 = "42"});
  // The margin of 67 and 34 for code and name bring the amounts to column 101, where the totals
  // start. A continuation line passes an empty margin.
  const auto linea = [](std::string_view margen, std::string_view cuenta, bool debe, std::string_view importe) {
    return Izq(margen, 67) + std::string(cuenta) + " " + (debe ? Der(importe, 16) : Blancos(18) + Der(importe, 16));
  };
  const std::string transporte = Izq("T R A N S P O R T E", 101) + Der("0,00", 17) + " " + Der("0,00", 17);
  EXPECT_THAT(
      Imprime(382, "2\r010326\r310326"),
      ElementsAre("\x1bP\x0f\x1b"
                  "C" +
                      std::string(1, '\0') + "\x0c" + Izq("EXENTAS", 30) + " - " + Izq("EMPRESA DE PRUEBA", 30) +
                      "  CUIT: " + Izq("30-12345678-9", 15) + " - Desde el 01/03/26 hasta el 31/03/26 - Hoja :  1",
                  Guiones(136),
                  " Fecha    Proveedor                                   TC N.Comp.  Codigo      Descripción        "
                  "             Debe             Haber",
                  Guiones(136), transporte,
                  linea("07/03/26 " + Izq("     COMPRA OCASIONAL", 36) + "FC A    0000-00000016 ",
                        "51020100 " + Izq("EXENTAS", 25), true, "100,00"),
                  linea("", "11050100 " + Izq("IVA CREDITO", 25), false, "10,00"),
                  linea("", "21010100 " + Izq("PROVEEDORES", 25), false, "90,00"), Guiones(136),
                  Izq("T O T A L E S", 101) + Der("100,00", 17) + " " + Der("100,00", 17), "\f"));
}

// December to January checks that the months run on across the year's end. Income accounts come
// first and expense accounts after them, each group with its accumulated line. Accounts without a
// budget class, such as COMPRAS, are not listed, and the cells stay blank.
TEST_F(Compras, TheBudgetWorksheetHasAColumnForEachMonth) {
  Cuenta.Guarda({.LEGAJO = 50, .CODIGO = 41010100, .DESCRIPCION = "CUOTAS", .PRESUPUESTO = Pto_Ingreso});
  Cuenta.Guarda({.LEGAJO = 60, .CODIGO = 51050100, .DESCRIPCION = "SUELDOS", .PRESUPUESTO = Pto_Egreso});
  const std::string celdas = Blancos(15) + "|" + Blancos(15) + "|";
  const std::string renglon = std::string(31, '_') + "|" + std::string(15, '_') + "|" + std::string(15, '_') + "|";
  // 32 columns for the account and its bar, and 16 for each of the two months.
  const std::string raya = Guiones(32 + 16 * 2);
  EXPECT_THAT(
      Imprime(374, "011226\r310127"),
      ElementsAre("\x1bP\x0f\x1b"
                  "C" +
                      std::string(1, '\0') +
                      "\x0c"
                      "HOJA DE TRABAJO PARA PRESUPUESTO  --  " +
                      Izq("EMPRESA DE PRUEBA", 32) + "16/03/26   Hoja : 1",
                  raya, "  Cuentas                      | Diciembre '26 | Enero '27     |", raya,
                  "R E C U R S O S                |" + celdas, renglon, "  50 " + Izq("CUOTAS", 26) + "|" + celdas,
                  renglon, "A C U M U L A D O              |" + celdas, renglon,
                  "C O S T O S   Y   G A S T O S  |" + celdas, renglon, "  60 " + Izq("SUELDOS", 26) + "|" + celdas,
                  renglon, "A C U M U L A D O              |" + celdas, renglon,
                  "D I F E R E N C I A            |" + celdas, renglon, "\f"));
}

// With the start date blank, saving beeps once and the form stays open, so ESC is needed to reach
// the menu.
TEST_F(Compras, TheBudgetWorksheetNeedsAStartDate) {
  Puesto puesto(escuela);
  puesto.Menu(374).Escribe("\r310127").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
