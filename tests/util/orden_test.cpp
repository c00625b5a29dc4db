/*
 * Sorts records in memory and through a work file, and checks that trouble with that file comes
 * back as a code from TurboSort. Records go in with Write, are ordered by TurboSort and are then
 * read by iteration. Truncate empties the set, removes the work file and clears an earlier
 * failure, so one object can serve several rounds.
 */
#include "util/orden.h"

#include <gmock/gmock.h>

#include <cerrno>

#include "platform/archivos.h"
#include "support/carpeta_temporal.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;

struct Ficha {
  int Numero = 0;
  TextoFijo<30> Nombre;
};

bool PorNumero(const Ficha& una, const Ficha& otra) { return una.Numero < otra.Numero; }

class Orden : public testing::Test {
 protected:
  static constexpr int kMuchas = 40'000;

  ~Orden() override {
    FallaDeDisco = nullptr;
    TmpPath = "";
  }

  // Each number below kMuchas once, shuffled.
  void Llena() {
    for (int ficha = 0; ficha < kMuchas; ++ficha) {
      // 7919 shares no factor with 40000, so every remainder turns up once; the largest product,
      // about 317 million, fits an int.
      const int numero = ficha * 7919 % kMuchas;
      fichas.Write({numero, std::to_string(numero)});
    }
  }

  CarpetaTemporal carpeta;
  // Declared after the folder and so destroyed before it, while the folder that holds its work
  // file still exists.
  TSortTempo<Ficha> fichas;
};

TEST_F(Orden, AFewRecordsNeedNoFile) {
  EXPECT_EQ(fichas.TurboSort(PorNumero), 0);
  for (const Ficha& ficha : {Ficha{1, "a"}, {1, "b"}, {1, "c"}, {0, "d"}}) fichas.Write(ficha);
  ASSERT_EQ(fichas.TurboSort(PorNumero), 0);
  std::string nombres;
  for (const Ficha& ficha : fichas) nombres += ficha.Nombre;
  // The first pass, around b, gives d c b a; then b and a change places.
  EXPECT_EQ(nombres, "dcab");
  EXPECT_TRUE(fs::is_empty(carpeta.Nombre()));
}

TEST_F(Orden, ManyRecordsGoThroughAWorkFile) {
  Llena();
  ASSERT_EQ(fichas.TurboSort(PorNumero), 0);
  EXPECT_FALSE(fs::is_empty(carpeta.Nombre()));
  int esperado = 0;
  for (const Ficha& ficha : fichas) ASSERT_EQ(ficha.Nombre.Texto(), std::to_string(esperado++));
  EXPECT_EQ(esperado, kMuchas);
  fichas.Truncate();
  EXPECT_TRUE(fs::is_empty(carpeta.Nombre()));
}

TEST_F(Orden, AFailingWorkFileIsReported) {
  Llena();
  // The records are already written out, so emptying the file makes the reading back fail.
  fs::resize_file(fs::directory_iterator(carpeta.Nombre())->path(), 0);
  EXPECT_EQ(fichas.TurboSort(PorNumero), kSortNoLee);

  fichas.Truncate();
  FallaDeDisco = [](OperacionDeDisco, const Ruta&) { return ENOSPC; };
  Llena();
  // The disk works again before the sort, yet the failed write is remembered and reported.
  FallaDeDisco = nullptr;
  EXPECT_EQ(fichas.TurboSort(PorNumero), kSortNoEscribe);

  fichas.Truncate();
  TmpPath = "NOESTA\\";
  Llena();
  EXPECT_EQ(fichas.TurboSort(PorNumero), kSortNoCrea);
}

}  // namespace
}  // namespace tizaro
