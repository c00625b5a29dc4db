/*
 * Calls the functions that store, change, read and delete a voucher without a screen, and checks
 * the tables afterwards. A voucher goes in as one value holding its header, lines, cheques, due
 * dates and occasional supplier; the answer is empty when it was stored and a Rechazo with the
 * message for the user when it was not. The tests check that a refused save leaves the tables as
 * they were, and that a cheque passes from the voucher that receives it to the one that delivers
 * it. The last two tests cover the sharing out and filtering of due dates.
 */
#include <gmock/gmock.h>

#include "accounting/vouchers/comprobante.h"
#include "accounting/vouchers/vencimientos.h"
#include "platform/cp437.h"
#include "support/escuela.h"
#include "tables/accounting/operaciones.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Too large for a 32-bit integer, hence the int64_t.
constexpr int64_t kCheque = 1102212345678;

class GuardadoDeComprobantes : public testing::Test {
 protected:
  GuardadoDeComprobantes() {
    COpera.Guarda({.NUMERO = 1, .DESCRIPCION = "PAGO"});
    COpera.Guarda({.NUMERO = 2, .DESCRIPCION = "COMPRA", .PROVE_CLI = 'X'});
    Cpro.Guarda({.Numero = 1, .Descripcion = "RECIBO"});
  }

  // The smallest voucher that adds up: a debit on account 500 and the same amount as a credit on
  // 100. The tests replace single parts of it, so each case differs from a valid voucher only in
  // what it is about.
  static RComproTipo Simple(int operacion = 1, double importe = 100) {
    return {.Cabecera = {.Operacion = operacion, .Fecha = 20260316, .Tipo = 1, .Numero = 5},
            .Mov = {{.Legajo = 500, .Importe = importe}, {.Legajo = 100, .Importe = -importe}}};
  }

  // A voucher that received the cheque, and one that delivered it.
  int Recibe() {
    RComproTipo recibe = Simple();
    // Takes the place of the debit of 100, so the voucher still adds up. The key in Valores must
    // be the number in the line's Cheque, which is what joins the two.
    recibe.Mov[0] = {.Legajo = 400, .Tipo = mvVal_Entrada, .Cheque = kCheque, .Importe = 100};
    recibe.Valores[kCheque] = {.Numero = kCheque, .Importe = 100, .Entrada_Detalle = "de un padre"};
    EXPECT_EQ(GrabaComprobante(recibe), std::nullopt);
    // The save answers only with a refusal or nothing, so the new code is read back as the highest
    // one stored.
    return CH.Ultimo()->Codigo;
  }
  int Entrega() {
    RComproTipo entrega = Simple();
    entrega.Cabecera.Fecha = 20260320;
    entrega.Mov = {{.Legajo = 400, .Tipo = mvVal_Salida, .Cheque = kCheque, .Importe = -100},
                   {.Legajo = 300, .Importe = 100}};
    // Needs Recibe to have run first: the cheque is read from the table and the result is used
    // without checking that it was found.
    entrega.Valores[kCheque] = *Valor.Busca(kCheque);
    entrega.Valores[kCheque].Salida_Detalle = "al banco";
    EXPECT_EQ(GrabaComprobante(entrega), std::nullopt);
    return CH.Ultimo()->Codigo;
  }

  static std::vector<int> Cuentas(int codigo) {
    std::vector<int> cuentas;
    for (const RCMovTipo& linea : CMov.Con(codigo)) cuentas.push_back(linea.Legajo);
    return cuentas;
  }

  Escuela escuela;
};

TEST_F(GuardadoDeComprobantes, CodesFollowTheHighestAndOnlyLinesWithAnAccountAndAnAmountAreStored) {
  RComproTipo comprobante = Simple();
  // Puts two lines between the good ones, one without an account and one whose amount is
  // practically zero. Both are dropped before numbering, so the lines kept are 0 and 1 with no
  // gap.
  comprobante.Mov.insert(comprobante.Mov.begin() + 1, {{.Legajo = 0, .Importe = 5}, {.Legajo = 510, .Importe = 1e-7}});
  ASSERT_EQ(GrabaComprobante(comprobante), std::nullopt);
  const auto lineas = CMov.Con(1).Lista();
  ASSERT_THAT(lineas, testing::SizeIs(2));
  EXPECT_EQ(lineas[0], (RCMovTipo{.Codigo = 1, .Movimiento = 0, .Legajo = 500, .Fecha = 20260316, .Importe = 100}));
  EXPECT_EQ(lineas[1].Movimiento, 1);

  // A header alone is stored too; deleting the highest lets its code be used again.
  ASSERT_EQ(GrabaComprobante({.Cabecera = {.Operacion = 1, .Fecha = 20260317}}), std::nullopt);
  EXPECT_THAT(CMov.Con(2).Lista(), IsEmpty());
  ASSERT_EQ(BorraComprobante(2), std::nullopt);
  ASSERT_EQ(GrabaComprobante(Simple()), std::nullopt);
  EXPECT_EQ(CH.Ultimo()->Codigo, 2);
}

TEST_F(GuardadoDeComprobantes, AChequeIsHeldByTheVoucherThatReceivedItUntilOneDeliversIt) {
  const int recibe = Recibe();
  EXPECT_THAT(Valor.Busca(kCheque), Optional(RValorTipo{.Numero = kCheque,
                                                        .Importe = 100,
                                                        .Entrada_Codigo = recibe,
                                                        .Entrada_Fecha = 20260316,
                                                        .Entrada_Detalle = "de un padre"}));
  const int entrega = Entrega();
  const RValorTipo entregado = *Valor.Busca(kCheque);
  EXPECT_EQ(std::tie(entregado.Salida_Codigo, entregado.Salida_Fecha, entregado.Salida_Detalle),
            std::tuple(entrega, 20260320, std::string("al banco")));
  EXPECT_EQ(entregado.Entrada_Detalle, "de un padre");

  // The voucher that received it cannot go while the cheque is out; once the delivery goes, the cheque is held again.
  const auto rechazo = BorraComprobante(recibe);
  ASSERT_TRUE(rechazo);
  EXPECT_THAT(rechazo->texto, HasSubstr("cuya salida ya fue registrada"));
  EXPECT_TRUE(CH.Busca(recibe));
  // The order matters: the delivery goes first, which empties the Salida fields, and only then can
  // the voucher that received the cheque be deleted together with the cheque's row.
  ASSERT_EQ(BorraComprobante(entrega), std::nullopt);
  EXPECT_EQ(Valor.Busca(kCheque)->Salida_Codigo, 0);
  EXPECT_EQ(Valor.Busca(kCheque)->Salida_Detalle, "");
  ASSERT_EQ(BorraComprobante(recibe), std::nullopt);
  EXPECT_FALSE(Valor.Busca(kCheque));
  EXPECT_THAT(CMov.Todos().Lista(), IsEmpty());
}

TEST_F(GuardadoDeComprobantes, ASaveThatCannotBeDoneWholeWritesNothing) {
  const int recibe = Recibe();
  const auto recibeOtraVez = [] {
    RComproTipo comprobante = Simple();
    comprobante.Mov[0] = {.Legajo = 400, .Tipo = mvVal_Entrada, .Cheque = kCheque, .Importe = 100};
    comprobante.Valores[kCheque] = {.Numero = kCheque, .Importe = 100};
    return comprobante;
  };
  const auto entregaNoTenido = [] {
    RComproTipo comprobante = Simple();
    // Cheque 999 is in the voucher's own Valores but not in the table, and only the table decides
    // whether a cheque is held.
    comprobante.Mov[0] = {.Legajo = 400, .Tipo = mvVal_Salida, .Cheque = 999, .Importe = -100};
    comprobante.Valores[999] = {.Numero = 999, .Importe = 100};
    return comprobante;
  };
  const auto vencimientosRepetidos = [] {
    RComproTipo comprobante = Simple();
    // Two due dates on the same day are refused by the table itself, once the save is already
    // writing. Whatever went in before that row must be taken out again.
    comprobante.Vtos = {{20260401, 50}, {20260401, 50}};
    return comprobante;
  };
  const struct {
    const char* caso;
    RComproTipo comprobante;
    const char* motivo;
  } casos[] = {
      {"a cheque received twice", recibeOtraVez(),
       "Este cheque ya fue ingresado el día 16/03/26, en el comprobante RECIBO"},
      {"a cheque delivered that is not held", entregaNoTenido(), "no está en cartera"},
      {"a row the table refuses", vencimientosRepetidos(), "Imposible de Grabar"},
  };
  for (const auto& [caso, comprobante, motivo] : casos) {
    SCOPED_TRACE(caso);
    const auto rechazo = GrabaComprobante(comprobante);
    ASSERT_TRUE(rechazo);
    // The expected texts are UTF-8 in the source and the messages use the screen's code page, so
    // the accented ones match only after conversion.
    EXPECT_THAT(rechazo->texto, HasSubstr(DeUtf8(motivo)));
    // After each refusal the highest code is still that of the first voucher, there are no due
    // dates, and the cheque is still held.
    EXPECT_EQ(CH.Ultimo()->Codigo, recibe);
    EXPECT_THAT(CDVto.Todos().Lista(), IsEmpty());
    EXPECT_EQ(Valor.Busca(kCheque)->Salida_Codigo, 0);
  }
  EXPECT_THAT(CMov.Todos().Lista(), testing::SizeIs(2));

  // Once the cheque is out, delivering it again is refused too.
  Entrega();
  RComproTipo otraEntrega = Simple();
  otraEntrega.Mov[0] = {.Legajo = 400, .Tipo = mvVal_Salida, .Cheque = kCheque, .Importe = -100};
  otraEntrega.Valores[kCheque] = *Valor.Busca(kCheque);
  // If the save went through, value_or gives an empty text and the check fails, instead of reading
  // a refusal that does not exist.
  EXPECT_THAT(GrabaComprobante(otraEntrega).value_or(Rechazo{}).texto, HasSubstr("El cheque pedido ya fue ingresado"));
}

TEST_F(GuardadoDeComprobantes, AnOccasionalSupplierBelongsToItsVoucherOnly) {
  // Left over from a voucher whose code is free again.
  ProVs.Guarda({.Codigo = 1, .RSocial = "VIEJO"});
  // The new voucher takes code 1 and has no occasional supplier, so the row waiting under that
  // code must be removed, or VIEJO would appear as its supplier.
  ASSERT_EQ(GrabaComprobante(Simple()), std::nullopt);
  EXPECT_FALSE(ProVs.Busca(1));

  RComproTipo compra = Simple(2);
  compra.Ocasional = {.RSocial = "KIOSCO", .Cuit = "20-1"};
  ASSERT_EQ(GrabaComprobante(compra), std::nullopt);
  EXPECT_EQ(ProVs.Busca(2), (RProVsTipo{2, "KIOSCO", "20-1"}));

  // A change stores a supplier typed anew, and keeps the stored one when none was typed.
  compra.Cabecera = *CH.Busca(2);
  compra.Ocasional = {};
  ASSERT_EQ(ModificaComprobante(compra), std::nullopt);
  EXPECT_EQ(ProVs.Busca(2)->RSocial, "KIOSCO");
  compra.Ocasional = {.RSocial = "KIOSCO PEPE"};
  ASSERT_EQ(ModificaComprobante(compra), std::nullopt);
  EXPECT_EQ(ProVs.Busca(2)->RSocial, "KIOSCO PEPE");

  // It goes with its voucher even when the operation no longer asks for one.
  COpera.Guarda({.NUMERO = 2, .DESCRIPCION = "COMPRA"});
  ASSERT_EQ(BorraComprobante(2), std::nullopt);
  EXPECT_FALSE(ProVs.Busca(2));
}

TEST_F(GuardadoDeComprobantes, AChangeRewritesTheLinesButNotTheOperationSupplierCheques) {
  const int recibe = Recibe();
  CDVto.Graba({.Codigo = recibe, .Fecha = 20260401, .Importe = 100});
  // Read once as stored; the refused cases are copies of it with one thing changed, so the refusal
  // can only come from that change.
  const RComproTipo guardado = *LeeComprobante(recibe);
  const auto cambiado = [&](const std::function<void(RComproTipo&)>& cambio) {
    RComproTipo comprobante = guardado;
    cambio(comprobante);
    return comprobante;
  };
  // Has an accented letter, so it is written with the literal that converts it to the screen's
  // code page; the other message is plain ASCII and needs none.
  const std::string general = "Modificación no permitida."_cp;
  const std::string valores = "No puede modificar los movimientos que afecten cuentas de valores.";
  const struct {
    const char* caso;
    RComproTipo comprobante;
    std::string motivo;
  } rechazos[] = {
      {"another operation", cambiado([](RComproTipo& c) { c.Cabecera.Operacion = 2; }), general},
      {"a supplier where there was none", cambiado([](RComproTipo& c) { c.Cabecera.Proveedor = 7; }), general},
      {"another cheque", cambiado([](RComproTipo& c) { c.Mov[0].Cheque = 5; }), valores},
      {"a cheque line removed", cambiado([](RComproTipo& c) { c.Mov[0].Legajo = 0; }), valores},
  };
  for (const auto& [caso, comprobante, motivo] : rechazos) {
    SCOPED_TRACE(caso);
    EXPECT_THAT(ModificaComprobante(comprobante).value_or(Rechazo{}).texto, HasSubstr(motivo));
    EXPECT_EQ(CH.Busca(recibe), guardado.Cabecera);
  }

  // The detail and a plain line's amount change; the lines are numbered anew and the due dates stay.
  RComproTipo nuevo = guardado;
  nuevo.Cabecera.Detalle = "corregido";
  // Leaves the cheque's line as it was and splits the credit of 100 into 60 and 40, so the voucher
  // still adds up.
  nuevo.Mov = {guardado.Mov[0], {.Legajo = 100, .Importe = -60}, {.Legajo = 510, .Importe = -40}};
  ASSERT_EQ(ModificaComprobante(nuevo), std::nullopt);
  EXPECT_EQ(CH.Busca(recibe)->Detalle, "corregido");
  EXPECT_THAT(Cuentas(recibe), ElementsAre(400, 100, 510));
  EXPECT_EQ(CMov.Busca(recibe, 2)->Importe, -40);
  EXPECT_THAT(CDVto.Con(recibe).Lista(), testing::SizeIs(1));

  // Another supplier in place of one is allowed.
  const int conProveedor = escuela.Asienta({.Operacion = 2, .Proveedor = 7, .Fecha = 20260316}, {});
  // Carries the header alone, since the voucher was stored without lines.
  RComproTipo otroProveedor{.Cabecera = *CH.Busca(conProveedor)};
  otroProveedor.Cabecera.Proveedor = 8;
  EXPECT_EQ(ModificaComprobante(otroProveedor), std::nullopt);
  EXPECT_EQ(CH.Busca(conProveedor)->Proveedor, 8);
}

TEST_F(GuardadoDeComprobantes, AChangeOrDeletionWorksOnTheLinesAsStoredNow) {
  ASSERT_EQ(GrabaComprobante(Simple()), std::nullopt);
  const RComproTipo cargado = *LeeComprobante(1);
  // Another workstation adds a line meanwhile.
  CMov.Graba({.Codigo = 1, .Movimiento = 7, .Legajo = 510, .Importe = 1});
  ASSERT_EQ(BorraComprobante(cargado.Cabecera.Codigo), std::nullopt);
  EXPECT_THAT(CMov.Todos().Lista(), IsEmpty());
}

TEST_F(GuardadoDeComprobantes, WhileAnotherWorkstationWritesVouchersNothingIsWritten) {
  ASSERT_EQ(GrabaComprobante(Simple()), std::nullopt);
  OtroPuesto otro("MARTA");
  Tabla<RCHTipo> susCabeceras = otro.Abre(CH);
  {
    // Held until the end of this block. LeeComprobante still works under it, so vouchers can be
    // read while they cannot be written.
    const Candado candado = susCabeceras.LockTabla(pxWL);
    RComproTipo cambio = *LeeComprobante(1);
    cambio.Cabecera.Detalle = "cambio";
    EXPECT_THAT(GrabaComprobante(Simple()).value_or(Rechazo{}).texto,
                testing::StartsWith("No puedo grabar !!. Archivo Bloqueado por otro usuario ("));
    EXPECT_EQ(ModificaComprobante(cambio).value_or(Rechazo{}).texto,
              "No puedo Modificar !!. Archivo Bloqueado por otro usuario.");
    EXPECT_EQ(BorraComprobante(1).value_or(Rechazo{}).texto, "No puedo Borrar !!. Archivo Bloqueado por otro usuario.");
    // The refused save took no code, and the refused change left the detail empty.
    EXPECT_EQ(CH.Ultimo()->Codigo, 1);
    EXPECT_EQ(CH.Busca(1)->Detalle, "");
  }
  // Its locks were all released, so the next try goes through.
  EXPECT_EQ(GrabaComprobante(Simple()), std::nullopt);
  EXPECT_EQ(CH.Ultimo()->Codigo, 2);
}

// Each part is the total divided by the number of terms, rounded to cents, and the last takes what
// remains: 100 in six parts gives five of 16.67, which make 83.35, and one of 16.65. Dates on a
// weekend move to Monday, so 5 and 6 days from Monday 16 March both fall on the 23rd, in two
// separate rows.
TEST(Vencimientos, TheTotalIsSpreadOverWorkingDays) {
  const struct {
    const char* caso;
    double total;
    Fecha base;
    std::vector<int> dias;
    std::vector<TVtoRec> vtos;
  } casos[] = {
      // Wednesday 1 March 2006; 30 April is a Sunday.
      {"three terms", 1000, 20060301, {30, 60, 90}, {{20060331, 333.33}, {20060501, 333.33}, {20060530, 333.34}}},
      {"today, a Saturday", 250, 20260321, {0}, {{20260323, 250}}},
      {"no days", 250, 20260321, {}, {}},
      {"the remainder goes last",
       100,
       20260316,
       {1, 2, 3, 4, 5, 6},
       {{20260317, 16.67},
        {20260318, 16.67},
        {20260319, 16.67},
        {20260320, 16.67},
        {20260323, 16.67},
        {20260323, 16.65}}},
  };
  for (const auto& [caso, total, base, dias, vtos] : casos) {
    SCOPED_TRACE(caso);
    EXPECT_EQ(ReparteVencimientos(total, base, dias), vtos);
  }
}

TEST(Vencimientos, RowsTypedByHandBelowTheListAreStoredButNotWithoutAList) {
  // Cantidad counts only the two dates worked out from the list of days. The fourth row was typed
  // below them and is stored too, while the blank third is skipped. With Cantidad 0 nothing is
  // stored, even though the rows are still filled in.
  TDVtosRec vtos{.Vtos = {TVtoRec{20260401, 60}, TVtoRec{20260501, 40}, TVtoRec{}, TVtoRec{20260601, 5}},
                 .Cantidad = 2};
  EXPECT_THAT(VencimientosAGrabar(vtos),
              ElementsAre(TVtoRec{20260401, 60}, TVtoRec{20260501, 40}, TVtoRec{20260601, 5}));
  vtos.Cantidad = 0;
  EXPECT_THAT(VencimientosAGrabar(vtos), IsEmpty());
}

}  // namespace
}  // namespace tizaro
