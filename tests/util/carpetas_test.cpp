/*
 * Checks path testing, temporary files and deletion by mask or drive, each in a folder of its own.
 * ArchivoTemporal holds its file for as long as the object lives, and XDelete reaches real folders
 * through the drive letter set with FijaUnidad.
 */
#include "util/carpetas.h"

#include <gtest/gtest.h>

#include "support/carpeta_temporal.h"
#include "support/reloj_fijo.h"
#include "util/temporal.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;

TEST(CheqPath, LeavesNothingBehind) {
  const CarpetaTemporal carpeta;
  EXPECT_TRUE(CheqPath(""));
  EXPECT_FALSE(CheqPath("NOESTA\\"));
  EXPECT_TRUE(fs::is_empty(carpeta.Nombre()));
}

// Chance that lands on the last name of all.
class AlFinal : public RelojFijo {
  uint32_t Azar() override { return 64'999; }
};

TEST(ArchivoTemporal, TakesOnlyAFreeNameAndLeavesNoneBehind) {
  const CarpetaTemporal carpeta;
  const AlFinal azar;
  // Takes the name that chance will propose, so the search must go on past the last number and
  // start again at 00000.
  carpeta.Escribe("TMP64999.$$$", "another workstation's report");
  {
    const ArchivoTemporal archivo;
    EXPECT_EQ(archivo.Nombre(), carpeta / "TMP00000.$$$");
    EXPECT_EQ(archivo.Tamano(), 0);
  }
  EXPECT_FALSE(fs::exists(carpeta / "TMP00000.$$$"));
  EXPECT_EQ(carpeta.Lee("TMP64999.$$$"), "another workstation's report");
}

TEST(XDelete, EmptiesADriveAndTouchesNothingOutsideIt) {
  const CarpetaTemporal carpeta;
  // disco.txt lies outside but shares the drive folder's name as a prefix, so it must survive.
  for (const char* archivo : {"datos/Master.dat", "disco.txt", "disco/VISAMOV", "disco/a.txt", "disco/sub/sub/b"})
    carpeta.Escribe(archivo, "x");
  // The link must be removed as a link; following it would empty datos.
  fs::create_directory_symlink(carpeta / "datos", carpeta / "disco/enlace");
  // Without write permission on this folder its contents cannot be removed, so XDelete has to
  // restore it first.
  fs::permissions(carpeta / "disco/sub", fs::perms::owner_read | fs::perms::owner_exec);
  FijaUnidad('A', carpeta / "disco");

  XDelete("");
  // The mask matches a.txt in spite of the different case and leaves the other files.
  XDelete("A:\\*.TXT");
  EXPECT_FALSE(fs::exists(carpeta / "disco/a.txt"));
  EXPECT_TRUE(fs::exists(carpeta / "disco/VISAMOV"));
  XDelete("A:\\");
  EXPECT_TRUE(fs::is_empty(carpeta / "disco"));
  fs::remove(carpeta / "disco");
  // A drive whose folder no longer exists is passed over without an error.
  XDelete("A:\\");
  EXPECT_EQ(carpeta.Lee("datos/Master.dat") + carpeta.Lee("disco.txt"), "xx");
  // The drive table is global, so the letter is released for later tests.
  FijaUnidad('A', {});
}

}  // namespace
}  // namespace tizaro
