/*
 * Tests the accounting master tables, mostly by driving a Puesto: a menu number opens a screen,
 * keys are typed into it, and the test then reads the screen, the beeps or the printed lines. What
 * a screen saved is read back with Busca, and rows needed beforehand are put in with Guarda, so
 * typed input and direct table access are checked against each other. Typed strings follow the
 * field order of the screen, with \r ending a field, so moving a field breaks them. Account levels
 * and classes, deposit concepts and report filters are tested by direct calls, without a screen.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "accounting/masters/conceptos.h"
#include "accounting/masters/cuentas.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "platform/cp437.h"
#include "support/puesto.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/proveedores.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// The member escuela is built before the constructor body runs, so the company name is written
// once the school exists. The listings below expect that name, COLEGIO SA, in their headings.
class Maestros : public testing::Test {
 protected:
  Maestros() {
    RCMasterTipo empresa;
    empresa.Nombre = "COLEGIO SA";
    GrabaCMaster(empresa);
  }

  Escuela escuela;
};

TEST_F(Maestros, AnOperationStartsWithEverySettingOffAndIsSavedAsTyped) {
  // Number 5 is stored first so that 12, typed below, is a new operation and has a lower
  // neighbour.
  COpera.Guarda({.NUMERO = 5, .DESCRIPCION = "COBRANZA", .ING_EGR = coIngreso});
  Puesto puesto(escuela);
  puesto.Menu(313).Escribe("12\r");
  const std::string pantalla = puesto.Pantalla();
  EXPECT_THAT(pantalla, HasSubstr("(•) Ingreso"));
  EXPECT_THAT(pantalla, HasSubstr("Cta. Bancaria  : (•) NO permitada"));
  EXPECT_THAT(pantalla, HasSubstr("Cta. Valores   : (•) NO permitada"));
  EXPECT_THAT(pantalla, HasSubstr("(•) Sin Cierre Autom."));
  // Beeps counts from the start of the Puesto, so this 1 is included in the 2 expected further
  // down.
  EXPECT_EQ(puesto.Tecla(CBorra).Beeps(), 1);  // nothing to delete yet

  // Egreso, cheques, no values, asks a supplier and due dates, closes against the suppliers' account.
  puesto.Escribe("COMPRAS\r").Tecla(CRight).Escribe(" \r").Tecla(CRight).Escribe(" \r\r");
  puesto.Escribe(" \r\r \r").Tecla(CNext).Tecla(CNext).Escribe(" ").Tecla(CSave);
  // The whole record is compared, so a field not named here must still hold its default.
  EXPECT_THAT(COpera.Busca(12), Optional(RCOperaTipo{.NUMERO = 12,
                                                     .DESCRIPCION = "COMPRAS",
                                                     .ING_EGR = coEgreso,
                                                     .MODO_BANCO = coBco_Cheque,
                                                     .PROVE_CLI = 'X',
                                                     .VENCIMIENTOS = 'X',
                                                     .CIERRE = 2}));

  // The lowest number has nothing before it; deleting asks with its own words.
  EXPECT_THAT(puesto.Escribe("5\r").Tecla(CAnt).Pantalla(), HasSubstr("COBRANZA"));
  // One beep came from deleting the unsaved 12 and the second from CAnt on 5, the lowest number,
  // which stays on the screen.
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_THAT(puesto.Tecla(CBorra).Pantalla(), HasSubstr("Confirma el borrado del COperarme COBRANZA"));
  // The deletion happens only after the answer "s"; until then the question alone is shown.
  puesto.Escribe("s");
  EXPECT_FALSE(COpera.Busca(5));
}

TEST_F(Maestros, AVoucherTypeIsNamedWithItsPointOfSaleAndNumber) {
  Puesto puesto(escuela);
  // The space after the last \r ticks the final field, which is stored as 'X'.
  puesto.Menu(312).Escribe("150\rFACTURA A\rFC A\r ").Tecla(CSave);
  EXPECT_EQ(Cpro.Busca(150), (RCproTipo{150, "FACTURA A", "FC A", 'X'}));
  // The last eight digits are the voucher number and what is above them is the point of sale:
  // 300000015 splits into 3 and 15, printed as 0003-00000015. The name is padded to 13 characters
  // here and to 8 in MCpro2.
  EXPECT_EQ(MCpro(150, 3'0000'0015), "FACTURA A    0003-00000015");
  EXPECT_EQ(MCpro2(150, 3'0000'0015), "FC A    0003-00000015");
  // A type that is not stored still gives a full-width text, with ERROR in place of the name; 15
  // has nothing above its eight digits, so the point of sale is 0000.
  EXPECT_EQ(MCpro(7, 15), "ERROR        0000-00000015");
  puesto.Escribe("150\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado del registro FACTURA A"));
}

TEST_F(Maestros, ABankIsKeptByItsNumber) {
  Banco.Guarda({.NUMERO = 11, .NOMBRE = "BANCO PROVINCIA"});
  Puesto puesto(escuela);
  puesto.Menu(314).Escribe("7\rBANCO NACION").Tecla(CSave);
  EXPECT_THAT(Banco.Busca(7), Optional(RBancoTipo{7, "BANCO NACION"}));
  // Bank 11 is the highest number, so CSig finds nothing after it, beeps once and leaves it on the
  // screen for the deletion below.
  EXPECT_THAT(puesto.Escribe("11\r").Tecla(CSig).Pantalla(), HasSubstr("BANCO PROVINCIA"));
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Tecla(CBorra).Pantalla(), HasSubstr("Confirma el borrado de la Banco BANCO PROVINCIA"));
}

TEST_F(Maestros, ANewAccountIsPostableAndPlain) {
  Puesto puesto(escuela);
  // Only the number is typed before the screen is read, so the three values checked next are the
  // defaults of a new account.
  puesto.Menu(321).Escribe("40\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Imputable (S/N)?      : S"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Ajustable (S/N)?      : N"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Tipo de Cuenta        : 1  Contable"));
  puesto.Escribe("11010100\rCAJA CHICA\r1500.5\r").Tecla(CSave);
  // The defaults that were not typed over must reach the table too: the type 1 shown on the screen
  // is stored as Cta_Contable. The balance 1500.5 has an exact binary form, so comparing for
  // equality is sound.
  EXPECT_THAT(
      Cuenta.Busca(40),
      Optional(RCuentaTipo{
          .LEGAJO = 40, .CODIGO = 11010100, .DESCRIPCION = "CAJA CHICA", .SALDO_ANT = 1500.5, .TIPO = Cta_Contable}));
}

// Codes have eight digits, split 1-1-2-2-2, and the level is the last group that is not zero:
// 41010100 ends in two zeros and is level 3, 11000000 ends in six and is level 1. First digits 2
// and 3 both give Pasivo. 9999999 has only seven digits, so its leading digit counts as 0 and it
// has no class, though its level is 4.
TEST(PlanDeCuentas, TheLevelComesFromTheTrailingZerosAndTheClassFromTheFirstDigit) {
  const struct {
    int codigo;
    int nivel;
    ClaseDeCuenta clase;
  } casos[] = {
      {0, 0, ClaseDeCuenta::Ninguna},         {20000000, 0, ClaseDeCuenta::Pasivo},
      {11000000, 1, ClaseDeCuenta::Activo},   {31010000, 2, ClaseDeCuenta::Pasivo},
      {41010100, 3, ClaseDeCuenta::Ganancia}, {51010101, 4, ClaseDeCuenta::Perdida},
      {9999999, 4, ClaseDeCuenta::Ninguna},   {61000000, 1, ClaseDeCuenta::Ninguna},
  };
  for (const auto& [codigo, nivel, clase] : casos) {
    // Names the account code in a failure, since the cases share the same two expectations.
    SCOPED_TRACE(codigo);
    EXPECT_EQ(NivelDeCuenta(codigo), nivel);
    EXPECT_EQ(ClaseDe(codigo), clase);
  }
}

TEST_F(Maestros, TheChartIsPrintedInCodeOrderWithTheUpperLevelsUnderlined) {
  // The accounts are numbered and stored out of code order, so a listing by number or by order of
  // entry would fail.
  escuela.AltaCuenta(3, 11010100, "CAJA");
  escuela.AltaCuenta(1, 10000000, "ACTIVO");
  escuela.AltaCuenta(2, 11000000, "CAJA Y BANCOS");
  Puesto puesto(escuela);
  puesto.Menu(322).Tecla(CSave).Escribe("1");
  const std::string raya(80, '-');
  // Names are indented four more columns per level, so CAJA at level 3 starts twelve columns after
  // ACTIVO. Levels 0 and 1 get a line of = as long as the name, six for ACTIVO, and a blank line
  // goes between them; level 3 gets neither.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre("\x1bP\x12PLAN DE CUENTAS  --  COLEGIO SA                       --  16/03/26  --  Hoja:  1", raya, "",
                  "    1  10000000 ACTIVO", "                ======", "", "    2  11000000     CAJA Y BANCOS",
                  "                    =============", "    3  11010100             CAJA", raya + "\f"));
}

TEST_F(Maestros, ASupplierIsKeptWithItsOpeningBalance) {
  Puesto puesto(escuela);
  puesto.Menu(331).Escribe("8\rPAPELERA SUR SRL\rPAPELERA SUR\rMITRE 100\r4444-5555\r1870\rAVELLANEDA\r");
  // The four bare \r after the one that ends 901-1 pass over fields left as they were, and bring
  // the cursor to the opening balance.
  puesto.Escribe("BUENOS AIRES\r30-11111111-1\r901-1\r\r\r\r\r-250.5").Tecla(CSave);
  const auto prove = Prove.Busca(8);
  // Stops the test here if nothing was saved, because the lines below dereference the optional.
  ASSERT_TRUE(prove);
  EXPECT_EQ(std::tie(prove->RSocial, prove->Domicilio, prove->CPostal, prove->Localidad, prove->Cuit, prove->IBrutos),
            std::tuple("PAPELERA SUR SRL", "MITRE 100", 1870, "AVELLANEDA", "30-11111111-1", "901-1"));
  EXPECT_EQ(prove->Saldo_Ini, -250.5);
  puesto.Escribe("8\r").Tecla(CBorra);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirma el borrado del Proveedor PAPELERA SUR SRL"));
}

TEST_F(Maestros, TheSupplierListComesByNumberOrByName) {
  // ZAPATA has the lower number and ALFA the earlier name, so the two listings must come out in
  // opposite orders.
  Prove.Guarda({.Numero = 2,
                .RSocial = "ZAPATA HNOS",
                .Domicilio = "SARMIENTO 9",
                .Te = "111",
                .CPostal = 950,
                .Localidad = "CENTRO",
                .Cuit = "30-2"});
  Prove.Guarda({.Numero = 5, .RSocial = "ALFA LIBROS DE TEXTO Y PAPELERIA SA", .Domicilio = "BELGRANO 1"});
  const std::string raya(136, '-');
  const std::string titulos =
      "Número Nombre/Razón Social             Dirección                       C.P. Localidad             Teléfonos     "
      "        C.U.I.T.";
  const std::string zapata1 = "    2  ZAPATA HNOS                     SARMIENTO 9                     ";
  const std::string zapata2 = " 950 CENTRO                111                   30-2";
  // The name is cut to its 30 stored characters, and the postal code 0 is printed as a number.
  const std::string alfa1 = "    5  ALFA LIBROS DE TEXTO Y PAPELER  BELGRANO 1                      ";
  // Empty columns are still padded: one space, 22 for the town and 22 for the telephone make 45.
  // The C.U.I.T. comes last and gets no padding.
  const std::string alfa2 = "   0" + std::string(45, ' ');
  {
    // The inner scope ends this workstation before the second one is opened on the same school.
    Puesto puesto(escuela);
    puesto.Menu(332).Tecla(CSave).Escribe("1");
    EXPECT_THAT(puesto.LineasImpresas(),
                ElementsAre("\x1bP\x12LISTADO DE PROVEEDORES - COLEGIO SA                     - 16/03/26 - Hoja:  1",
                            "\x0f" + raya, titulos, raya, zapata1, zapata2, alfa1, alfa2, "\f"));
  }
  Puesto puesto(escuela);
  puesto.Menu(333).Tecla(CSave).Escribe("1");
  const auto lineas = puesto.LineasImpresas();
  // Four heading lines, two strings for each of the two suppliers and the closing form feed make
  // nine. The size is asserted first because the indexes below would otherwise run past the end;
  // with ALFA first, its row begins at 4 and that of ZAPATA at 6.
  ASSERT_THAT(lineas, testing::SizeIs(9));
  EXPECT_EQ(lineas[4], alfa1);
  EXPECT_EQ(lineas[6], zapata1);
}

TEST_F(Maestros, ABankConceptIsKeptAndListedWithItsTerm) {
  Puesto puesto(escuela);
  // Each CRight and space moves a choice off its default, giving CD_Cheque and DH_Haber, and the 6
  // selects FA_120. The listing below prints these as 1, 1 and 120 Hs.
  puesto.Menu(341).Escribe("12\rDEPOSITO CH\r").Tecla(CRight).Escribe(" \r").Tecla(CRight).Escribe(" \r6").Tecla(CSave);
  EXPECT_THAT(BCodi.Busca(12), Optional(RBCodiTipo{12, "DEPOSITO CH", CD_Cheque, DH_Haber, FA_120}));
  puesto.Tecla(CEsc).Tecla(CEsc);

  // Stored after 12 but with a lower number, so it must be listed first. Its unset cheque and
  // debit fields print as 0.
  BCodi.Guarda({.Numero = 3, .Descripcion = "EFECTIVO", .FAcreditacion = FA_Inmediata});
  puesto.Menu(342).Tecla(CSave).Escribe("1");
  const std::string raya(80, '-');
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x1bP\x12"
                          "CONCEPTOS DE BANCO  -  COLEGIO SA                      -  16/03/26  -  Hoja:  1",
                          raya, " Número  Descripción        Cheque    Debe/Haber   Fecha Acreditación", raya,
                          "    3   EFECTIVO               0           0          INMEDIATA",
                          "   12   DEPOSITO CH            1           1          120 Hs.", "\f"));
}

// The collection answers from what it read when a number was first asked for. An unknown number
// within range counts as a deposit, while 0 and 1000 do not.
TEST_F(Maestros, AConceptIsADepositByItsKindAndIsReadOnlyOnce) {
  BCodi.Guarda({.Numero = 1, .Descripcion = "DEPOSITO", .ChDep = CD_Deposito});
  BCodi.Guarda({.Numero = 2, .Descripcion = "CHEQUE", .ChDep = CD_Cheque});
  BCodi.Guarda({.Numero = 3, .Descripcion = "GASTOS", .ChDep = CD_Otro});
  TBCodiCol conceptos;
  EXPECT_FALSE(conceptos.esDeposito(0));  // not a concept: a plain line, or a cheque received
  EXPECT_FALSE(conceptos.esDeposito(1000));
  EXPECT_TRUE(conceptos.esDeposito(1));
  EXPECT_FALSE(conceptos.esDeposito(2));
  EXPECT_FALSE(conceptos.esDeposito(3));
  EXPECT_TRUE(conceptos.esDeposito(40));  // deleted since, or never kept

  // What was read the first time holds for the rest of the report.
  BCodi.Guarda({.Numero = 40, .Descripcion = "CHEQUE 2", .ChDep = CD_Cheque});
  // Both stored rows now say otherwise, yet the same collection must repeat its earlier answers.
  // Only a new TBCodiCol, as in the last line, sees that 40 is a cheque.
  BCodi.Guarda({.Numero = 1, .Descripcion = "DEPOSITO", .ChDep = CD_Otro});
  EXPECT_TRUE(conceptos.esDeposito(40));
  EXPECT_TRUE(conceptos.esDeposito(1));
  EXPECT_FALSE(TBCodiCol().esDeposito(40));
}

TEST(Informes, AVoucherCountsByItsOperationAndItsDetail) {
  // COPER is numbered from 1, hence the + 1. The longest list used here has eight entries and
  // fills COPER[8].
  const auto definicion = [](char todos, std::vector<int> operaciones, int filtro, std::string texto) {
    RInfoTipo r{.TODOS = todos, .TIPO_FILTRO = filtro, .FILTRO = std::move(texto)};
    for (size_t i = 0; i < operaciones.size(); ++i) r.COPER[static_cast<int>(i) + 1] = operaciones[i];
    return r;
  };
  const struct {
    const char* caso;
    RInfoTipo info;
    std::string detalle;
    int operacion;
    bool incluye;
  } casos[] = {
      {"every operation, whatever is listed", definicion('X', {3}, tfNinguno, ""), "", 57, true},
      {"ticked in lower case", definicion('s', {}, tfNinguno, ""), "", 1, true},
      {"no operation listed", definicion(' ', {}, tfNinguno, ""), "", 1, false},
      {"nor the highest", definicion(' ', {}, tfNinguno, ""), "", 99, false},
      {"a listed operation", definicion(' ', {3}, tfNinguno, ""), "", 3, true},
      {"one not listed", definicion(' ', {3}, tfNinguno, ""), "", 4, false},
      {"the eighth place", definicion(' ', {1, 2, 3, 4, 5, 6, 7, 12}, tfNinguno, ""), "", 12, true},
      {"exact, in another case", definicion('X', {}, tfExacto, "Cuota"), "CUOTA", 1, true},
      {"exact, with more", definicion('X', {}, tfExacto, "Cuota"), "Cuota marzo", 1, false},
      {"exact and empty, an empty detail", definicion('X', {}, tfExacto, ""), "", 1, true},
      {"exact and empty, a detail", definicion('X', {}, tfExacto, ""), "x", 1, false},
      {"contains, anywhere and in any case", definicion('X', {}, tfIncluye, "cuota"), "Pago de CUOTA marzo", 1, true},
      {"contains, missing", definicion('X', {}, tfIncluye, "cuota"), "Pago de marzo", 1, false},
      {"contains nothing", definicion('X', {}, tfIncluye, ""), "", 1, false},
      {"contains nothing, a detail", definicion('X', {}, tfIncluye, ""), "Pago", 1, false},
      {"the detail fits, the operation does not", definicion(' ', {2}, tfIncluye, "cuota"), "Cuota", 1, false},
  };
  for (const auto& c : casos) EXPECT_EQ(c.info.Incluye(c.detalle, c.operacion), c.incluye) << c.caso;
}

TEST_F(Maestros, AReportDefinitionKeepsItsEightOperationsAndItsRanges) {
  COpera.Guarda({.NUMERO = 3, .DESCRIPCION = "COBRANZAS DE CUOTAS"});
  Puesto puesto(escuela);
  puesto.Menu(381).Escribe("4\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Tipo de Informe: 1  Resumen"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[X] Incluye Todas las operaciones"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuentas a: 1..9999"));

  // The 2 chooses the listing type, 3 to 10 fill the eight operation places, and the final space
  // clears the tick that includes all operations.
  puesto.Escribe("GASTOS\r2\r3\r4\r5\r6\r7\r8\r9\r10\r ");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" 3 COBRANZAS"));
  // An account beyond the chart is refused where it is typed.
  const int beeps = puesto.Beeps();
  // The first \r leaves the tick box. The range ends at 10000, above the 9999 limit, so it costs
  // one beep and the cursor stays in the field, where the next line types a valid range.
  puesto.Escribe("\r1..10000\r");
  EXPECT_EQ(puesto.Beeps(), beeps + 1);
  puesto.Escribe("500..599\r700\r").Tecla(CSave);
  const auto info = Info.Busca(4);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->DET_RES, Info_Listado);
  // The places run from 1 and the typed numbers from 3, so COPER[1] is 3 and COPER[8] is 10.
  for (int i = 1; i <= kOperacionesDeInforme; ++i) EXPECT_EQ(info->COPER[i], i + 2);
  EXPECT_EQ(std::tie(info->TODOS, info->CUENTAS_1, info->CUENTAS_2), std::tuple(' ', "500..599", "700"));
}

}  // namespace
}  // namespace tizaro
