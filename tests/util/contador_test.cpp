/*
 * Runs the file-backed counters in a temporary folder, with two threads taking numbers at once, a
 * proposed number that has gone by the time it is used, and files that are too short or cannot be
 * synced.
 */
#include "util/contador.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <future>

#include "platform/archivos.h"
#include "support/carpeta_temporal.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

class Contadores : public testing::Test {
 protected:
  Contadores() { EPath = ""; }
  // The global hook is cleared before the folder member is destroyed, so a simulated fault never
  // reaches the next test.
  ~Contadores() override { FallaDeDisco = nullptr; }

  CarpetaTemporal carpeta;
};

TEST_F(Contadores, WorkstationsNeverShareANumber) {
  const auto toma = [] {
    std::set<int> numeros;
    for (int vez = 0; vez < 100; ++vez) numeros.insert(kContadorDeRecibos.Toma());
    return numeros;
  };
  std::future<std::set<int>> otro = std::async(std::launch::async, toma);
  std::set<int> todos = toma();
  todos.merge(otro.get());
  EXPECT_EQ(todos.size(), 200);
  // 200 is 0xC8, stored low byte first in four bytes.
  EXPECT_EQ(carpeta.Lee("NRec.dat"), std::string("\xC8\0\0\0", 4));
}

TEST_F(Contadores, AProposedNumberIsTakenLateAndATypedOneAsTyped) {
  const int propuesto = kContadorDeRecibos.Propuesto();
  Numerador dejado(kContadorDeRecibos, propuesto, propuesto);
  EXPECT_EQ(kContadorDeRecibos.Toma(), 1);  // another cashier is quicker
  // 1 was proposed but has been taken since, so the next free number is given.
  EXPECT_EQ(dejado.Siguiente(), 2);

  Numerador escrito(kContadorDeRecibos, 3, 100000122);
  EXPECT_EQ(escrito.Siguiente(), 100000122);
  EXPECT_EQ(MRec(escrito.Siguiente()), "0001-00000123");
  // Two calls gave 100000122 and 100000123, and the counter followed them up.
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 100000123);
}

TEST_F(Contadores, TroubleWithTheFileIsNeverANumber) {
  carpeta.Escribe("NDeb.dat", "\x01\x02");
  EXPECT_THROW(kContadorDeDebitos.Ultimo(), ErrorArchivo);
  FallaDeDisco = [](OperacionDeDisco operacion, const Ruta&) {
    return operacion == OperacionDeDisco::Sincronizacion ? EIO : 0;
  };
  EXPECT_THROW(kContadorDeRecibos.Toma(), ErrorArchivo);
}

}  // namespace
}  // namespace tizaro
