/*
 * Checks row, table and file locks between workstations that share one folder. Two Estacion
 * objects in the same process stand for two users, and child processes are added where a lock must
 * outlive a fork, end with a kill or wait for a commit. Most tests take a lock through one station
 * and read the status that the other gets, with QuienBloquea naming the holder.
 */
#include <chrono>
#include <thread>

#include "agenda.h"
#include "hijo.h"

namespace tizaro::agenda {
namespace {

// Both stations start on row 2: una has just added it and otra moves to it. The folder is declared
// first, so it outlasts the stations that have files open in it.
class Bloqueos : public testing::Test {
 protected:
  Bloqueos() {
    una.agenda.Alta({2});
    otra.agenda.Primero();
  }

  CarpetaTemporal carpeta;
  Estacion una{{.enRed = true, .usuario = "CAJA"}};
  Estacion otra{{.enRed = true, .usuario = "SECRETARIA"}};
};

TEST_F(Bloqueos, ALockedRowIsItsHoldersAloneWhereverItMoves) {
  // Locks on a row are counted: taken twice here, it must be released twice below before the other
  // station can have it.
  ASSERT_EQ(una.agenda.BloqueaFila(), kPxOk);
  ASSERT_EQ(una.agenda.BloqueaFila(), kPxOk);
  // The key identifies the row for a later release, wherever the cursor is by then.
  const std::string clave = una.agenda.Clave();
  // A station's own lock does not count as locked for itself.
  EXPECT_FALSE(una.agenda.FilaBloqueada());

  EXPECT_EQ(otra.agenda.Alta({1}), kPxOk);
  EXPECT_EQ(otra.agenda.BloqueaFila(), kPxOk);
  otra.agenda.Siguiente();
  // A station cannot release another's lock: after this call with the key of row 2, its own
  // attempt to lock that row is still refused.
  otra.agenda.DesbloqueaFila(clave);
  EXPECT_EQ(otra.agenda.BloqueaFila(), kPxFilaBloqueada);
  EXPECT_EQ(otra.base.QuienBloquea(), "CAJA");
  EXPECT_EQ(otra.agenda.Cambia({2, "ajena"}), kPxFilaBloqueada);
  EXPECT_EQ(otra.agenda.Borra(), kPxFilaBloqueada);
  EXPECT_EQ(una.agenda.Cambia({2, "propia"}), kPxOk);

  una.agenda.DesbloqueaFila(clave);
  EXPECT_TRUE(otra.agenda.FilaBloqueada());
  una.agenda.DesbloqueaFila(clave);
  EXPECT_EQ(otra.agenda.BloqueaFila(), kPxOk);
  EXPECT_TRUE(una.agenda.FilaBloqueada());
  EXPECT_EQ(una.base.QuienBloquea(), "SECRETARIA");
}

TEST_F(Bloqueos, ARowsLockEndsWithTheRowOrWithTheTablesLastCursor) {
  una.agenda.BloqueaFila();
  {
    // No Commit follows, so leaving the scope undoes the deletion, and the row comes back with its
    // lock. The deletion after it is final, and a new row with the same code starts unlocked.
    const Transaccion abandonada(una.base);
    una.agenda.Borra();
  }
  EXPECT_TRUE(otra.agenda.FilaBloqueada());
  una.agenda.Borra();
  una.agenda.Alta({2});
  EXPECT_FALSE(otra.agenda.FilaBloqueada());

  una.agenda.BloqueaFila();
  // A second cursor of the same station keeps the table open, so closing the first does not drop
  // the row lock; closing this one does.
  Fichero segundo(una.base);
  una.agenda.Cierra();
  EXPECT_TRUE(otra.agenda.FilaBloqueada());
  segundo.Cierra();
  EXPECT_FALSE(otra.agenda.FilaBloqueada());
}

TEST_F(Bloqueos, TableModesExcludeEachOther) {
  struct Caso {
    PXLockMode tomado, pedido;
    PxStatus respuesta;
  };
  // Each case is a mode held by una, the mode otra then asks for, and the answer. Two pxPWL can
  // coexist, but pxPWL and pxWL refuse each other in either order.
  for (const auto& [tomado, pedido, respuesta] : {Caso{pxWL, pxWL, kPxTablaBloqueada},
                                                  {pxWL, pxPWL, kPxTablaBloqueada},
                                                  {pxWL, pxPFL, kPxOk},
                                                  {pxPWL, pxWL, kPxTablaBloqueada},
                                                  {pxPWL, pxPWL, kPxOk},
                                                  {pxPFL, pxWL, kPxOk},
                                                  {pxPFL, pxFL, kPxTablaBloqueada}}) {
    ASSERT_EQ(una.copia.BloqueaTabla(tomado), kPxOk);
    EXPECT_EQ(otra.copia.BloqueaTabla(pedido), respuesta) << tomado << " then " << pedido;
    una.copia.DesbloqueaTabla(tomado);
    otra.copia.DesbloqueaTabla(pedido);
  }

  // One station may hold both modes. With pxWL the other cannot add rows; once that is released,
  // pxPWL remains, which lets it add them but still refuses its pxWL.
  una.agenda.BloqueaTabla(pxPWL);
  ASSERT_EQ(una.agenda.BloqueaTabla(pxWL), kPxOk);
  EXPECT_EQ(otra.agenda.Alta({3}), kPxTablaBloqueada);
  una.agenda.DesbloqueaTabla(pxWL);
  EXPECT_EQ(otra.agenda.Alta({3}), kPxOk);
  EXPECT_EQ(otra.agenda.BloqueaTabla(pxWL), kPxTablaBloqueada);

  // The other station closes its cursor before the full lock is requested; while that lock is
  // held, reopening answers kPxTablaOcupada.
  otra.agenda.Cierra();
  ASSERT_EQ(una.agenda.BloqueaTabla(pxFL), kPxOk);
  EXPECT_EQ(otra.agenda.Abre(otra.base, kAgenda), kPxTablaOcupada);
  una.agenda.DesbloqueaTabla(pxFL);
  EXPECT_EQ(otra.agenda.Abre(otra.base, kAgenda), kPxOk);
}

TEST_F(Bloqueos, ALocalEngineTakesNone) {
  Estacion local({.enRed = false});
  local.agenda.Primero();
  EXPECT_THAT(
      (std::vector{local.agenda.BloqueaFila(), local.agenda.BloqueaTabla(pxFL), local.base.BloqueaArchivo("A")}),
      testing::Each(kPxSinRed));
  EXPECT_FALSE(una.agenda.FilaBloqueada());
}

TEST_F(Bloqueos, TheyDieWithTheirProcess) {
  const Tubo listo;
  Hijo hijo([&] {
    Estacion tercera({.enRed = true, .usuario = "TESORERIA"});
    tercera.agenda.Primero();
    // The child sends its two answers added together in one message, then pauses so that its locks
    // stay held.
    listo.Envia(tercera.agenda.BloqueaFila() + tercera.base.BloqueaArchivo("Datos\\Becas.dat"));
    return pause();
  });
  ASSERT_EQ(listo.Recibe(), kPxOk);
  // The same file in another case and with the other separator must meet the same lock.
  EXPECT_EQ(una.base.BloqueaArchivo("DATOS/BECAS.DAT"), kPxArchivoBloqueado);
  EXPECT_EQ(una.base.QuienBloquea(), "TESORERIA");
  EXPECT_EQ(una.agenda.BloqueaFila(), kPxFilaBloqueada);
  hijo.Mata();
  EXPECT_EQ(una.base.BloqueaArchivo("DATOS/BECAS.DAT"), kPxOk);
  EXPECT_EQ(una.agenda.BloqueaFila(), kPxOk);
}

TEST_F(Bloqueos, AForkedCopyNeitherHoldsNorReleasesThoseOfItsParent) {
  una.agenda.BloqueaFila();
  Hijo hijo([&] {
    // The lock belongs to the parent process, so the child's inherited copy is refused like any
    // other station.
    const PxStatus respuesta = una.agenda.Borra();
    una.agenda.Alta({5});
    // Runs the destructors of the copy inside the child; the parent's lock must still stand
    // afterwards.
    std::destroy_at(&una);
    return respuesta;
  });
  EXPECT_EQ(hijo.Espera(), kPxFilaBloqueada);
  EXPECT_TRUE(otra.agenda.FilaBloqueada());
  EXPECT_THAT(una.agenda.Codigos(), testing::ElementsAre(2, 5));
}

TEST_F(Bloqueos, LockingARowWaitsForTheTransactionThatIsChangingIt) {
  const Tubo listo;
  Hijo hijo([&] {
    Transaccion transaccion(otra.base);
    listo.Envia(otra.agenda.Cambia({2, "nuevo"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    transaccion.Commit();
    return 0;
  });
  // The message arrives after the change but before the commit, so the lock request has to wait,
  // and the row read next must already show the new name.
  ASSERT_EQ(listo.Recibe(), kPxOk);
  EXPECT_EQ(una.agenda.BloqueaFila(), kPxOk);
  EXPECT_EQ(una.agenda.Actual().nombre, "nuevo");
}

}  // namespace
}  // namespace tizaro::agenda
