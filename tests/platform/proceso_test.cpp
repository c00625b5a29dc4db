// Every screen test trusts these drivers to notice a program that goes wrong.
#include "support/proceso.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <csignal>

#include "platform/archivos.h"
#include "support/carpeta_temporal.h"
#include "support/consola.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {
namespace {

// Writes what is typed, and leaves a file if it gets to unwind.
int Repite() {
  // A shared_ptr made with a deleter runs it even for a null pointer, so the file appears whenever
  // the stack unwinds, by return or by exception.
  const std::shared_ptr<void> alSalir(nullptr, [](void*) { ReemplazaArchivo(RutaReal(GetMachineName()), ""); });
  for (char tecla; (tecla = ReadChar()) != CEsc;) {
    // SIGKILL cannot be caught, so nothing unwinds and no file is left.
    if (tecla == CF9) std::raise(SIGKILL);
    Write({&tecla, 1});
  }
  return 7;
}

TEST(Proceso, SeveralRunSideBySideAndEndInTheirOwnWays) {
  const CarpetaTemporal carpeta;
  Proceso sale(carpeta.Nombre(), Repite, kHoyDePrueba, "sale");
  Proceso muere(carpeta.Nombre(), Repite, kHoyDePrueba, "muere");
  Proceso cuelga(carpeta.Nombre(), Repite, kHoyDePrueba, "cuelga");
  sale.Escribe("año");
  // 1500 characters fill 18 rows of 80 and 60 columns of the next, which leaves the cursor at
  // column 61 of row 19.
  muere.Tecla('x', 1500);
  EXPECT_EQ(sale.Linea(1), "año");
  EXPECT_EQ(muere.Cursor(), (Punto{61, 19}));

  EXPECT_EQ(sale.Tecla(CEsc).CodigoDeSalida(), 7);
  muere.Mata();
  // A hang-up lets the program unwind and leave its file, while Mata, like a SIGKILL, does not.
  cuelga.Cuelga();
  EXPECT_FALSE(exists(carpeta / "muere"));
  EXPECT_TRUE(exists(carpeta / "cuelga"));
}

TEST(Proceso, APowerCutStopsItJustBeforeTheDiskOperationNamed) {
  const CarpetaTemporal carpeta;
  // Typing touches no file. The first rename comes from the file that Repite leaves as it unwinds,
  // so the cut falls there and not before.
  const auto antesDeRenombrar = [](OperacionDeDisco operacion, const Ruta&) {
    return operacion == OperacionDeDisco::Renombrado;
  };
  Proceso cortado(carpeta.Nombre(), Repite, kHoyDePrueba, "cortado", antesDeRenombrar);
  cortado.Escribe("ab");
  EXPECT_FALSE(cortado.Cortado());
  cortado.Cuelga();
  EXPECT_TRUE(cortado.Cortado());
  // The new file was written, and never put in its place.
  EXPECT_FALSE(exists(carpeta / "cortado"));
  std::vector<std::string> archivos;
  for (const auto& archivo : std::filesystem::directory_iterator(carpeta.Nombre()))
    archivos.push_back(archivo.path().filename());
  // What remains is the temporary copy, whose name is the file's own with more after it.
  EXPECT_THAT(archivos, testing::ElementsAre(testing::StartsWith("cortado.")));
}

TEST(Proceso, WhatGoesWrongFailsTheTestAndShowsTheScreen) {
  const CarpetaTemporal carpeta;
  EXPECT_NONFATAL_FAILURE(Proceso(carpeta.Nombre(), Repite).Escribe("hola").Tecla(CF9), "crashed:\nhola");
  // Escape ends the program, so the two keys behind it are never read, which has to count as a
  // failure.
  EXPECT_NONFATAL_FAILURE(Proceso(carpeta.Nombre(), Repite).Teclas({CEsc, 'a', 'b'}), "2 keys unread");
  EXPECT_NONFATAL_FAILURE(Consola([] { WinHalt("Falló"_cp); }), "stopped: Falló");
}

}  // namespace
}  // namespace tizaro
