/*
 * Runs the table objects against a real base: reading by mode, walking by key, writing, locking,
 * and the helpers that number, log or delete rows. A table keeps a place that reads move and that
 * the calls on the current row use, so within a test the order of the calls is part of what is
 * checked. Locks are tried from two sides, with OtroPuesto acting as a second workstation on the
 * same files. The last two tests need no base and check values computed from a record alone.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/escuela.h"
#include "tables/accounting/caja.h"
#include "tables/accounting/valores.h"
#include "tables/fees/documentos.h"
#include "tables/staff/usuarios.h"
#include "tables/students/grados.h"

namespace tizaro {
namespace {

using enum IxLectura;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Gathers one member of each row in the order of the walk, so a test can compare a whole walk with
// a short list.
template <class R, class T>
std::vector<T> Los(T R::*miembro, Recorrido<R> filas) {
  std::vector<T> valores;
  for (const R& fila : filas) valores.push_back(fila.*miembro);
  return valores;
}

// Every test starts with the grades 10, 20 and 30. The school is a member, so it is ready before
// the constructor's body adds them.
class Tablas : public testing::Test {
 protected:
  Tablas() {
    for (int codigo : {10, 20, 30}) escuela.AltaGrado(codigo);
  }

  Escuela escuela;
};

TEST_F(Tablas, EachReadModeMovesAsItShould) {
  // The steps share one table and each starts from the place the last one left, so none can be
  // moved or removed alone. Running off the start stays on the first row, and Next then gives 20,
  // not 10. Key accepts an exact match, while SKey goes on to the next higher key: 15 finds 20.
  const struct {
    IxLectura modo;
    int clave;
    int leido;  // 0: none
    bool fin = false;
  } pasos[] = {
      {First, 0, 10},      {Previous, 0, 0, true}, {Next, 0, 20},  //
      {Last, 0, 30},       {Next, 0, 0, true},     {Previous, 0, 30},
      {Previous, 0, 20},                        // past the end, back to the last
      {Key, 20, 20},       {Next, 0, 30},       //
      {Key, 15, 0},        {Next, 0, 20},       // the row that the search stopped on is not skipped
      {Key, 15, 0},        {Previous, 0, 10},   //
      {Key, 99, 0},        {Next, 0, 0, true},  //
      {SKey, 15, 20},      {Next, 0, 30},       //
      {SKey, 99, 0, true}, {Previous, 0, 30},
  };
  for (const auto& paso : pasos) {
    SCOPED_TRACE(&paso - pasos);
    RGradoTipo grado{.Codigo = paso.clave};
    EXPECT_EQ(Grado.Lee(grado, paso.modo), paso.leido != 0);
    EXPECT_EQ(Grado.Existe(), paso.leido != 0);
    EXPECT_EQ(Grado.Fin(), paso.fin);
    // A read that finds nothing must leave the caller's record as it was, with the key that was
    // asked for.
    EXPECT_EQ(grado.Codigo, paso.leido != 0 ? paso.leido : paso.clave);
  }

  // The last step went back to 30, the third row.
  EXPECT_EQ(Grado.NumReg(), 3);
  RGradoTipo grado{.Codigo = 10};
  // The lock is kept in a variable so that it is still held when the Lock mode returns to its row,
  // after the place has moved to the second one.
  const Candado candado = Grado.LockReg(grado);
  Grado.SetNumReg(2);
  EXPECT_TRUE(Grado.Lee(grado, Num) && grado.Codigo == 20);
  EXPECT_TRUE(Grado.Lee(grado, Lock) && grado.Codigo == 10);
}

TEST_F(Tablas, WritesSayWhetherTheySucceeded) {
  EXPECT_FALSE(Grado.Graba({.Codigo = 10}));
  EXPECT_EQ(Grado.LastErr(), kPxClaveRepetida);
  // The first argument names the row to change and the second is its new content, key included.
  // Turning 10 into 20 would repeat a key, so it is refused; turning it into 15 is allowed.
  EXPECT_FALSE(Grado.Refo({.Codigo = 10}, {.Codigo = 20}));
  EXPECT_TRUE(Grado.Refo({.Codigo = 10}, {.Codigo = 15, .Desc = "0123456789ABCDEFGH"}));
  // The text had 18 characters and the column keeps 15.
  EXPECT_EQ(Grado.Busca(15)->Desc, "0123456789ABCDE");
  // No row has the key 10 any more, and a rewrite does not create one.
  EXPECT_FALSE(Grado.Refo({.Codigo = 10}));
  EXPECT_FALSE(Grado.Existe());
  EXPECT_TRUE(Grado.Borra({.Codigo = 20}));
  // Deleting a row that is already gone counts as success: what is reported is that the row is not
  // there.
  EXPECT_TRUE(Grado.Borra({.Codigo = 20}));
  EXPECT_THAT(Los(&RGradoTipo::Codigo, Grado.Todos()), ElementsAre(15, 30));
}

TEST_F(Tablas, OnlyARowThatWasReadIsCurrent) {
  RGradoTipo grado{.Codigo = 15};
  // The search for 15 stops at 20, but that row was not read, so it must be neither deleted nor
  // rewritten.
  ASSERT_FALSE(Grado.Lee(grado, Key));
  EXPECT_FALSE(Grado.BorraActual());
  EXPECT_FALSE(Grado.RefoActual(grado));

  ASSERT_TRUE(Grado.Lee(grado, Last));
  ASSERT_FALSE(Grado.Lee(grado, Next));
  ASSERT_TRUE(Grado.Busca(10));  // leaves the place alone
  // The place is still on 30 after the failed Next, so 30 becomes 5 and moves to the front. Next
  // then gives 10, which is deleted, leaving 5 and 20. Had Busca moved the place, 10 would have
  // been rewritten and 20 deleted.
  EXPECT_TRUE(Grado.RefoActual({.Codigo = 5}));
  ASSERT_TRUE(Grado.Lee(grado, Next));
  EXPECT_TRUE(Grado.BorraActual());
  EXPECT_THAT(Los(&RGradoTipo::Codigo, Grado.Todos()), ElementsAre(5, 20));
}

TEST_F(Tablas, WalksCoverJustTheirKeys) {
  // The amounts 1 to 6 serve as labels for the rows. The walks by date show that a debit given no
  // date falls on the first day of its fee's month: 20260301 for fee 3, 20260401 for fee 4.
  escuela.Puebla();
  escuela.Debita(kBeto, Cuota(3, 2026), 1);
  escuela.Debita(kAna, Cuota(4, 2026), 2);
  escuela.Paga(kAna, Cuota(3, 2026), 3, 20260410);
  escuela.Debita(kAna, Cuota(3, 2026), 4);
  escuela.Debita(kCarla, Cuota(3, 2026), 5);
  // A date left at zero sorts before the others, so this row opens the walk of family 1 and drops
  // out when that walk has a starting date.
  ASSERT_TRUE(CC.Graba({.Doc = kDario, .Flia = 1, .Importe = 6}));  // no date
  const auto importes = [](Recorrido<RCCTipo> filas) { return Los(&RCCTipo::Importe, std::move(filas)); };

  // The default order goes by date within a person: 4 in March, 2 on 1 April, 3 on 10 April.
  // IdxCCCodi goes by fee first, which brings the payment 3 next to the debit 4 of the same fee.
  EXPECT_THAT(importes(CC.Con(kAna)), ElementsAre(4, 2, 3));
  EXPECT_THAT(importes(CC.Por(IdxCCCodi).Con(kAna)), ElementsAre(4, 3, 2));
  EXPECT_THAT(importes(CC.Por(IdxCCCodi).Con(kAna, Cuota(3, 2026))), ElementsAre(4, 3));
  EXPECT_THAT(importes(CC.Por(IdxCCFlia).Con(1)), ElementsAre(6, 4, 1, 2, 3));
  EXPECT_THAT(importes(CC.Por(IdxCCFlia).Entre(1, 20260301, 20260401)), ElementsAre(4, 1, 2));
  EXPECT_THAT(importes(CC.Por(IdxCCFecha).Desde(20260302)), ElementsAre(2, 3));
  // Limits need not be days of the calendar.
  EXPECT_THAT(importes(CC.Por(IdxCCFecha).Entre(20260400, 20260431)), ElementsAre(2, 3));
  EXPECT_THAT(importes(CC.Por(IdxCCFecha).Entre(20260402, 99999999)), ElementsAre(3));
  EXPECT_THAT(importes(CC.Por(IdxCCFlia).Entre(2, 99999)), ElementsAre(5));
  // Limits in the wrong order, like a family with no rows, give an empty walk and no error.
  EXPECT_THAT(importes(CC.Por(IdxCCFecha).Entre(20260401, 20260301)), IsEmpty());
  EXPECT_THAT(importes(CC.Por(IdxCCFlia).Con(3)), IsEmpty());
  EXPECT_TRUE(FCC.Todos().Vacio());
  EXPECT_EQ(CC.Por(IdxCCCodi).Busca(kAna, Cuota(3, 2026), ccPago)->Importe, 3);
  EXPECT_FALSE(CC.Por(IdxCCCodi).Busca(kAna, Cuota(4, 2026), ccPago));
}

TEST_F(Tablas, AWalkSurvivesOtherWalksAndWritesToItsRows) {
  std::vector<int> vistos;
  // The inner walk uses the same table as the outer one, and the body deletes 10 and 30 while the
  // outer walk stands on them. The walk must go on from the key it had reached, so the rows seen
  // are 10 20 30, then 20 30, then 30.
  for (RGradoTipo& grado : Grado.Todos()) {
    for (const RGradoTipo& otro : Grado.Desde(grado.Codigo)) vistos.push_back(otro.Codigo);
    grado.Desc = "VISTO";
    ASSERT_TRUE(grado.Codigo == 20 ? Grado.Refo(grado) : Grado.Borra(grado));
  }
  EXPECT_THAT(vistos, ElementsAre(10, 20, 30, 20, 30, 30));
  EXPECT_THAT(Los(&RGradoTipo::Desc, Grado.Todos()), ElementsAre("VISTO"));
}

TEST(Movimientos, SortByFeeKeepingTiesInOrder) {
  // The amounts give the expected rank. The person comes first, so kBeto is last despite an
  // earlier fee; then the fee, then the debit before the payments. Payments 2 and 3 tie and must
  // keep their order.
  const auto ordenados = OrdenaPorCuota({{.Doc = kBeto, .Cuota = {1, 2026}, .Importe = 5},
                                         {.Doc = kAna, .Cuota = {0, 2028}, .Importe = 4},
                                         {.Doc = kAna, .Codigo = ccPago, .Cuota = {3, 2026}, .Importe = 2},
                                         {.Doc = kAna, .Codigo = ccPago, .Cuota = {3, 2026}, .Importe = 3},
                                         {.Doc = kAna, .Cuota = {3, 2026}, .Importe = 1}});
  EXPECT_TRUE(std::ranges::is_sorted(ordenados, {}, &RCCTipo::Importe));
}

TEST_F(Tablas, FeesKeepTheirOrderAcross2028) {
  escuela.Puebla();
  // Stored as years since 1900 times 256 plus the fee, 11/2027 is 32523 but 0/2028 is 32768, more
  // than a signed 16-bit number can hold. The order must not break at that point.
  const std::vector<Cuota> cuotas = {{11, 2027}, {0, 2028}, {1, 2028}, {3, 2031}};
  for (Cuota cuota : cuotas) escuela.Debita(kAna, cuota, 100, 20260301);
  Db->Consolida();
  // The base is opened again so that the order is checked on what was stored.
  const BaseAbierta otraVez;

  EXPECT_EQ(Los(&RCCTipo::Cuota, CC.Con(kAna)), cuotas);
  EXPECT_EQ(Los(&RCCTipo::Cuota, CC.Por(IdxCCCodi).Con(kAna)), cuotas);
  EXPECT_EQ(Los(&RCCTipo::Cuota, CC.Por(IdxCCCuota).Todos()), cuotas);
  // Both limits belong to the walk, so 0/2028 is included and 1/2028 is not.
  EXPECT_THAT(Los(&RCCTipo::Cuota, CC.Por(IdxCCCuota).Entre(Cuota(0, 2027), Cuota(0, 2028))),
              ElementsAre(cuotas[0], cuotas[1]));
}

TEST_F(Tablas, AChangeOfOrderStaysOnTheRow) {
  escuela.AltaFamilia(1, "ZAPATA");
  escuela.AltaFamilia(2, "Ábalos");
  escuela.AltaFamilia(3, "mendez");
  RFliaTipo familia{.Numero = 3};
  ASSERT_TRUE(Flia.Lee(familia, Key));
  {
    // By the father's name the order is Ábalos, mendez, ZAPATA, regardless of accents and
    // capitals; by plain character codes ZAPATA would come first. The table stays on family 3 when
    // the order changes, so Previous gives 2.
    const OrdenTemporal porPadre(Flia, FliaNPadre);
    EXPECT_TRUE(Flia.Lee(familia, Previous) && familia.Numero == 2);
    // N falls between mendez and ZAPATA: the search fails, but Next goes on from there to family
    // 1.
    familia = {.Padre = {.Apellido = "N"}};
    EXPECT_FALSE(Flia.Lee(familia, Key));
    EXPECT_TRUE(Flia.Lee(familia, Next) && familia.Numero == 1);
  }
  // The order by number is back once the scope ends, and the place is still on family 1, so Next
  // gives 2.
  EXPECT_TRUE(Flia.Lee(familia, Next) && familia.Numero == 2);
}

TEST_F(Tablas, AnotherWorkstationsChangesShowInTheNextRead) {
  OtroPuesto otro;
  Tabla<RGradoTipo> suyos = otro.Abre(Grado);
  RGradoTipo grado;
  ASSERT_TRUE(Grado.Lee(grado, First));
  // The other workstation deletes the very row that is current here and adds 15. The rewrite must
  // then fail, and Next must go on from the key 10 and meet the new row.
  ASSERT_TRUE(suyos.Borra(grado) && suyos.Graba({.Codigo = 15}));

  EXPECT_FALSE(Grado.RefoActual(grado));
  EXPECT_TRUE(Grado.Lee(grado, Next) && grado.Codigo == 15);
}

TEST_F(Tablas, ALockedRowIsRefusedToOthersUntilReleased) {
  OtroPuesto otro("MARTA");
  Tabla<RGradoTipo> suyos = otro.Abre(Grado);
  RGradoTipo mio = *Grado.Busca(20);
  RGradoTipo suyo = mio;
  Candado deMarta = suyos.LockReg(suyo);
  ASSERT_TRUE(deMarta);

  // A refused lock converts to false but still tells who holds the row.
  const Candado negado = Grado.LockReg(mio);
  EXPECT_FALSE(negado);
  EXPECT_EQ(negado.Usuario(), "MARTA");
  // Writing it anyway is refused, and changes nothing; so is deleting it.
  mio.Desc = "MIO";
  EXPECT_FALSE(Grado.Refo(mio));
  EXPECT_TRUE(Grado.Bloqueada());
  EXPECT_EQ(Grado.QuienBloquea(), "MARTA");
  EXPECT_FALSE(Grado.Borra(mio));
  EXPECT_TRUE(Grado.Bloqueada());
  EXPECT_EQ(Grado.Busca(20)->Desc, "GRADO 20");
  EXPECT_TRUE(Grado.Refo({.Codigo = 30, .Desc = "OTRO"}));  // other rows are not in the way
  EXPECT_FALSE(Grado.Bloqueada());
  {
    // A write lock on the whole table also stops new rows, which no row lock could cover.
    const Candado deEscritura = suyos.LockTabla(pxWL);
    ASSERT_TRUE(deEscritura);
    EXPECT_FALSE(Grado.Graba({.Codigo = 40}));
    EXPECT_TRUE(Grado.Bloqueada());
  }
  EXPECT_FALSE(Grado.Busca(40));

  // The holder of the lock may write the row while others are refused.
  ASSERT_TRUE(suyos.Refo({.Codigo = 20, .Desc = "DE MARTA"}));
  deMarta.Suelta();
  // Taking the lock reads the row again, so the unsaved MIO gives way to what was written
  // meanwhile. The lock is a temporary that ends with this statement, which lets the other side
  // lock the row next.
  EXPECT_TRUE(Grado.LockReg(mio));
  EXPECT_EQ(mio.Desc, "DE MARTA");
  EXPECT_TRUE(suyos.LockReg(suyo));
}

TEST_F(Tablas, TableAndFileLocksLastForTheirScope) {
  OtroPuesto otro;
  Tabla<RCCTipo> suya = otro.Abre(CC);
  // The other side has the table open, and that is enough to refuse a full lock here.
  suya.Abre();
  EXPECT_FALSE(CC.LockTabla(pxFL));
  {
    const Candado tabla = CC.LockTabla(pxWL);
    const Candado nombre = LockFile("ARANCEL.DAT");
    ASSERT_TRUE(tabla && nombre);
    EXPECT_EQ(suya.LockTabla(pxWL).Usuario(), "PRUEBA");
    EXPECT_NE(otro.BloqueaArchivo("ARANCEL.DAT"), kPxOk);
  }
  EXPECT_TRUE(suya.LockTabla(pxWL));
  // This lock on the file stays with the other workstation, so LockFile fails on the next line,
  // yet succeeds once a new base is opened below.
  EXPECT_EQ(otro.BloqueaArchivo("ARANCEL.DAT"), kPxOk);
  EXPECT_FALSE(LockFile("ARANCEL.DAT"));

  const BaseAbierta sinRed;
  EXPECT_TRUE(LockFile("ARANCEL.DAT"));
}

TEST_F(Tablas, NumberedRowsFollowTheHighestWhateverTheGaps) {
  RFCCTipo documento{.FACREDITACION = 20260510, .FLIA = 1};
  EXPECT_TRUE(IxGrabaFCC(documento) && documento.RECNRO == 1);
  // A plain Graba keeps the number it is given. The next numbered row then gets 4, one more than
  // the highest, and the gap at 2 is not filled.
  ASSERT_TRUE(FCC.Graba({.RECNRO = 3, .FACREDITACION = 20260410, .FLIA = 1}));
  EXPECT_TRUE(IxGrabaFCC(documento) && documento.RECNRO == 4);
  std::vector<int> porFecha;
  for (const RFCCTipo& fila : DocumentosDeFamilia(1)) porFecha.push_back(fila.RECNRO);
  // Document 3 comes first by its April date; 1 and 4 share a date and follow by number.
  EXPECT_THAT(porFecha, ElementsAre(3, 1, 4));

  // The number 9 is ignored: the helper assigns its own, starting from 1 in an empty table.
  EXPECT_TRUE(IxGrabaCaja({.Nro_Mov = 9}) && IxGrabaCaja({}));
  EXPECT_THAT(Los(&RCajaTipo::Nro_Mov, Caja.Todos()), ElementsAre(1, 2));
}

TEST_F(Tablas, EntriesLoggedAtOneInstantAreAllKept) {
  const RCCTipo movimiento{.Doc = kAna, .Fecha = 20260301, .Cuota = {3, 2026}, .Importe = 10};
  Transaccion transaccion(*Db);
  // No two entries may share a time, so each one after the first moves on by a hundredth. From
  // 10:30:00.00, the 101st lands on 10:30:01.00.
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(LogOperacion(movimiento, ofBaja, "MARTA"));

  const RLogCCTipo ultimo = *LogCC.Ultimo();
  EXPECT_EQ(ultimo.LOG_HORA, 10'30'01'00);
  EXPECT_EQ(ultimo.LOG_FECHA, kHoyDePrueba);
  // One comparison covers three columns: the user MARTA, the machine CAJA1 and the operation B.
  EXPECT_EQ(ultimo.LOG_USUARIO + "@" + ultimo.LOG_MAQUINA + ultimo.LOG_OPERACION, "MARTA@CAJA1B");
  EXPECT_EQ(ultimo.LogRec, movimiento);
}

TEST_F(Tablas, AUsersPasswordGoesWithTheUser) {
  ASSERT_TRUE(User.Graba({.Codigo = "SECRETARIA"}) && Claves.Graba({"SECRETARIA", "hash"}));
  // Codes are cut to eight characters when saved and when searched for, so SECRETARIA and
  // SECRETARIO both become SECRETAR.
  const auto usuario = User.Busca("SECRETARIO");
  ASSERT_TRUE(usuario);
  EXPECT_EQ(usuario->Codigo, "SECRETAR");
  EXPECT_TRUE(IxBorraUser(*usuario));
  EXPECT_EQ(User.Cant() + Claves.Cant(), 0);
}

TEST_F(Tablas, ObservationsOutliveARewriteOfTheirRow) {
  RFliaTipo familia = escuela.AltaFamilia(1, "PEREZ");
  const std::string memo(3000, 'm');
  EXPECT_TRUE(GrabaObsFlia(1, memo));
  EXPECT_FALSE(GrabaObsFlia(2, memo));
  familia.Numero = 2;
  // The record was taken before the observations were saved and does not carry them. Rewriting the
  // row, even under a new number, must leave them attached.
  ASSERT_TRUE(Flia.Refo({.Numero = 1}, familia));
  EXPECT_EQ(LeeObsFlia(2), memo);
}

TEST(Familia, WhoPaysAndWhoGetsTheMail) {
  RFliaTipo familia{
      .Padre = {.Apellido = "PEREZ", .Nombres = "JUAN", .Dir_Calle = "MITRE", .Dir_Nro = "12", .Dir_Depto = "B"},
      .Madre = {.Apellido = "SOSA", .Dir_Calle = "ROCA"},
      .Alt2 = {.Nombre = "ABUELA"},
      .Correspondencia = '1'};
  EXPECT_EQ(familia.ResponsableDireccion(), "MITRE 12 B");
  // The map goes through its keys in character order, 2, M, P, so the loop ends with the father
  // responsible. The check on the father's data below relies on that.
  for (const auto& [responsable, nombre] :
       std::map<char, std::string>{{'P', "PEREZ JUAN"}, {'M', "SOSA"}, {'2', "ABUELA"}}) {
    familia.Responsable = responsable;
    EXPECT_EQ(familia.ResponsableNombre(), nombre);
  }
  EXPECT_EQ(Get_Flia_Datos(familia, mfCheck), &familia.Padre);
  EXPECT_EQ(Get_Flia_Datos(familia, mfCorreo), nullptr);

  familia.Responsable = familia.Correspondencia = 'P';
  // An asterisk as surname rules the father out. The mother takes his place as the one who pays,
  // but not for the mail, which gets no data at all.
  familia.Padre.Apellido = "*";
  EXPECT_EQ(familia.ResponsableNombre(), "SOSA");
  EXPECT_EQ(Get_Flia_Datos(familia, mfCheck), &familia.Madre);
  EXPECT_EQ(Get_Flia_Datos(familia, mfCorreo), nullptr);
}

TEST(Valores, TheNumberSplitsAsTheCodeLineDoes) {
  const RValorTipo cheque{.Numero = 7'456'00345678, .Cpostal = 12};
  EXPECT_THAT((std::array{cheque.NBanco(), cheque.Suc(), cheque.NCheq()}), ElementsAre(7, 456, 345678));
  // The parts are 3, 3, 4 and 8 characters wide: bank 7 padded with blanks, branch 456, postal
  // code 0012 and cheque 00345678.
  EXPECT_EQ(cheque.NumeroStr(), "  7456001200345678");
}

}  // namespace
}  // namespace tizaro
