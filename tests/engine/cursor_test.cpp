/*
 * Checks what a row buffer gives back for the values put in it, then how cursors move, search,
 * sort and write in tables kept in a temporary folder. The fixture makes the folder, opens one
 * workstation on it and lends the tests that station's `agenda` cursor. Tests about sharing open a
 * second station on the same tables and look at them from both sides. Results are read as a status
 * together with the row the cursor is left on, since a call that does not succeed may still move
 * it. Each call starts from the position left by the one before, so their order matters.
 */
#include "agenda.h"
#include "platform/cp437.h"

namespace tizaro::agenda {
namespace {

using testing::ElementsAre;

TEST(Fila, ValuesComeBackAsTheirFieldsCanHoldThem) {
  PxFila fila(kAgenda);
  EXPECT_EQ(fila.Entero(kCodigo), 0);
  // A blank word reads as 32768 because its stored short is -32768, which is 32768 when taken as
  // unsigned.
  EXPECT_EQ(fila.Entero(kCuota), 32768);
  EXPECT_EQ(fila.Fecha(kFecha), 0);
  EXPECT_EQ(fila.Numero(kImporte), 0);

  // 10101 is 1 January of year 1. 2023 had no 29 February, so that date reads back as a blank, 0,
  // like the negative one.
  for (const auto& [puesta, leida] : {std::pair{20240229, 20240229}, {10101, 10101}, {20230229, 0}, {-20240229, 0}}) {
    fila.PonFecha(kFecha, puesta);
    EXPECT_EQ(fila.Fecha(kFecha), leida);
  }
  fila.PonTexto(kNombre, "Maximiliano Paz");
  EXPECT_EQ(fila.Texto(kNombre), "Maximiliano ");
  // The shorter text must clear the rest of the longer one, or "Anaimiliano " would come back.
  fila.PonTexto(kNombre, "Ana");
  EXPECT_EQ(fila.Texto(kNombre), "Ana");
  fila.PonEntero(kCodigo, -32767);
  EXPECT_EQ(fila.Entero(kCodigo), -32767);
}

class Cursores : public testing::Test {
 protected:
  void Altas(std::initializer_list<Ficha> fichas) {
    for (const Ficha& ficha : fichas) ASSERT_EQ(agenda.Alta(ficha), kPxOk);
  }

  // Members are built from the top down and destroyed in reverse, so the folder is there before
  // the station opens and until it has closed.
  CarpetaTemporal carpeta;
  Estacion estacion;
  Fichero& agenda = estacion.agenda;
};

TEST_F(Cursores, OpeningSaysWhatIsMissing) {
  PxCursor cursor;
  EXPECT_EQ(cursor.Abre(estacion.base, Estructura("OTRA")), kPxTablaInexistente);
  EXPECT_EQ(cursor.Abre(estacion.base, kAgenda, 4), kPxIndiceInexistente);
  EXPECT_FALSE(cursor.Abierto());

  Altas({{1}});
  EXPECT_EQ(estacion.base.CreaTabla(Estructura("AGENDA")), kPxTablaExistente);
  EXPECT_THAT(Fichero(estacion.base, Estructura("agenda")).Codigos(), ElementsAre(1));
  // The key skips field 0, but a Paradox primary key is made of the leading fields.
  EXPECT_THROW(PxEstructura("MALA", {{"A", PxTipo::Fecha}, {"B", PxTipo::Fecha}}, {{1}}), ErrorFatal);
}

TEST_F(Cursores, AtTheEndsTheCursorStaysOnARow) {
  EXPECT_THAT((std::vector{agenda.Primero(), agenda.Ultimo(), agenda.Siguiente(), agenda.Anterior(), agenda.Ubica({1}),
                           agenda.VaANumero(1), agenda.Borra()}),
              testing::Each(kPxTablaVacia));
  Altas({{10}, {30}});

  const auto queda = [&](PxStatus estado) { return std::pair(estado, agenda.Actual().codigo); };
  // A search that finds nothing stops at the next higher code, here 30; past the last row, as with
  // 31 below, it stays on the last.
  EXPECT_EQ(queda(agenda.Ubica({20})), std::pair(kPxNoEncontrado, 30));
  EXPECT_EQ(queda(agenda.Siguiente()), std::pair(kPxFinDeTabla, 30));
  EXPECT_EQ(queda(agenda.Ubica({-5})), std::pair(kPxNoEncontrado, 10));
  EXPECT_EQ(queda(agenda.Anterior()), std::pair(kPxInicioDeTabla, 10));
  EXPECT_EQ(queda(agenda.VaANumero(3)), std::pair(kPxSinFila, 10));
  EXPECT_EQ(queda(agenda.Ubica({31})), std::pair(kPxFinDeTabla, 30));
}

TEST_F(Cursores, NamesSortAsInASpanishDictionary) {
  Altas({{1, "Oro"}, {2, "Ñandú"_cp}, {3, "nuez"}, {4, "ÉBANO"_cp}, {5, "Zeta"}, {6, ""}, {7, "ebano"}, {8, "Eco"}});
  agenda.Ordena(kPorNombre);
  // Case and accents do not count, so codes 4 and 7 tie and go by code, and Ñ is a letter between
  // N and O.
  EXPECT_THAT(agenda.Codigos(), ElementsAre(6, 4, 7, 8, 3, 2, 1, 5));
  EXPECT_EQ(agenda.Ubica({7, "Ebano"}), kPxOk);
  EXPECT_EQ(agenda.Actual().codigo, 4);
}

TEST_F(Cursores, WordsAreUnsignedAndBlankDatesComeFirst) {
  // The values around 32768 would change places if they were compared as signed shorts.
  Altas({{1, "", 32769}, {2, "", 32768}, {3, "", 32767, 19991231}, {4, "", 32767, 0}, {5, "", 0}});
  agenda.Ordena(kPorCuotaYFecha);
  EXPECT_THAT(agenda.Codigos(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(Cursores, ACursorWhoseRowIsDeletedElsewhereGoesOnFromThere) {
  Altas({{1}, {2}, {3}});
  Estacion otra;
  agenda.Ubica({2});
  const std::string marca = agenda.Clave();
  otra.agenda.Ubica({2});
  otra.agenda.Borra();

  EXPECT_EQ(agenda.Cambia({2, "tarde"}), kPxFilaBorrada);
  EXPECT_EQ(agenda.Refresca(), kPxFilaBorrada);
  EXPECT_EQ(agenda.Actual().codigo, 3);
  EXPECT_EQ(agenda.VaAClave(marca), kPxFilaBorrada);

  // A walk whose last row goes must not read the one before it again.
  otra.agenda.Ultimo();
  otra.agenda.Borra();
  EXPECT_EQ(agenda.Refresca(), kPxFilaBorrada);
  PxFila fila(kAgenda);
  // No row follows the gap, so there is nothing to read, yet Anterior still finds its way back
  // from there to 1.
  EXPECT_EQ(agenda.Lee(fila), kPxSinFila);
  EXPECT_EQ(agenda.Anterior(), kPxOk);
  EXPECT_EQ(agenda.Actual().codigo, 1);
}

TEST_F(Cursores, OrderAndNumbersHoldInALargeTable) {
  constexpr int kFilas = 3001;  // a prime, so the codes below are all different
  {
    Transaccion transaccion(estacion.base);
    for (int fila = 0; fila < kFilas; ++fila) agenda.Alta({fila * 1237 % kFilas});
    // Borra leaves the cursor in the gap, and Siguiente then takes the very next row, so none of
    // the codes from 500 to 2499 is skipped.
    for (agenda.Ubica({500}); agenda.Actual().codigo < 2500; agenda.Siguiente()) agenda.Borra();
    transaccion.Commit();
  }
  std::vector<int> esperados;
  for (int codigo = 0; codigo < kFilas; codigo += codigo == 499 ? 2001 : 1) esperados.push_back(codigo);
  EXPECT_EQ(agenda.Codigos(), esperados);
  EXPECT_EQ(agenda.Numero(), 1001);
  // Codes 0 to 499 are rows 1 to 500, so row 501 is the first one after the gap.
  agenda.VaANumero(501);
  EXPECT_EQ(agenda.Actual().codigo, 2500);
  agenda.Anterior();
  EXPECT_EQ(agenda.Actual().codigo, 499);
}

TEST_F(Cursores, ANestedTransactionUndoesOnlyItsOwnWrites) {
  Estacion otra;
  {
    Transaccion exterior(estacion.base);
    Altas({{1}});
    {
      const Transaccion abandonada(estacion.base);
      agenda.Borra();
      estacion.copia.Alta({2});
    }
    // The code is taken again because leaving the inner block without Commit brought the deleted
    // row back.
    EXPECT_EQ(agenda.Alta({1}), kPxClaveRepetida);
    estacion.copia.Alta({3});
    EXPECT_EQ(otra.agenda.Cantidad(), 0);
    exterior.Commit();
  }
  {
    // The inner Commit only hands its writes to the outer transaction, which drops row 4 when it
    // is abandoned.
    const Transaccion abandonada(estacion.base);
    Transaccion interior(estacion.base);
    Altas({{4}});
    interior.Commit();
  }
  for (Estacion* cada : {&estacion, &otra}) {
    EXPECT_THAT(cada->agenda.Codigos(), ElementsAre(1));
    EXPECT_THAT(cada->copia.Codigos(), ElementsAre(3));
  }
}

}  // namespace
}  // namespace tizaro::agenda
