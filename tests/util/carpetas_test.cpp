#include "util/carpetas.h"

#include <gtest/gtest.h>

#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;

TEST(CheqPath, LeavesNothingBehind) {
  const CarpetaTemporal carpeta;
  EXPECT_TRUE(CheqPath(""));
  EXPECT_FALSE(CheqPath("NOESTA\\"));
  EXPECT_TRUE(fs::is_empty(carpeta.Nombre()));
}

TEST(XDelete, EmptiesADriveAndTouchesNothingOutsideIt) {
  const CarpetaTemporal carpeta;
  for (const char* archivo : {"datos/Master.dat", "disco.txt", "disco/VISAMOV", "disco/a.txt", "disco/sub/sub/b"})
    carpeta.Escribe(archivo, "x");
  fs::create_directory_symlink(carpeta / "datos", carpeta / "disco/enlace");
  fs::permissions(carpeta / "disco/sub", fs::perms::owner_read | fs::perms::owner_exec);
  FijaUnidad('A', carpeta / "disco");

  XDelete("");
  XDelete("A:\\*.TXT");
  EXPECT_FALSE(fs::exists(carpeta / "disco/a.txt"));
  EXPECT_TRUE(fs::exists(carpeta / "disco/VISAMOV"));
  XDelete("A:\\");
  EXPECT_TRUE(fs::is_empty(carpeta / "disco"));
  fs::remove(carpeta / "disco");
  XDelete("A:\\");
  EXPECT_EQ(carpeta.Lee("datos/Master.dat") + carpeta.Lee("disco.txt"), "xx");
  FijaUnidad('A', {});
}

}  // namespace
}  // namespace tizaro
