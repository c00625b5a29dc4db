/*
 * Checks the layer between the program's code page 437 text and DOS-style paths and the files on
 * the real disk. Text and keys are converted, paths are resolved to existing names whatever their
 * case, and files are replaced through a temporary copy named after the process that writes it.
 * That name is what lets a later run tell abandoned copies from live ones. The file tests each
 * work in their own CarpetaTemporal, and the FallaDeDisco hook makes a chosen disk operation fail.
 */
#include "platform/archivos.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/codigos_de_tecla.h"
#include "platform/cp437.h"
#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Cp437, LiteralsAndOutsideTextAreConverted) {
  EXPECT_STREQ("Año ═ ►"_cp, "A\xA4o \xCD \x10");
  EXPECT_EQ(U'É'_cp, '\x90');
  EXPECT_EQ(AUtf8("A\xA4o\r\n\xDB"), "Año\r\n█");
  // The euro sign has no place in the code page, and the lone \xC3 starts a UTF-8 sequence that
  // never ends; both become a question mark.
  EXPECT_EQ(DeUtf8("Año € \xC3"), "A\xA4o ? ?");
}

// A letter that the code page lacks is read as the nearest one it has; one that it has, and anything else, is not.
TEST(Cp437, LettersTheCodePageLacksAreFolded) {
  EXPECT_EQ(DeUtf8("MARÍA ÁVILA ÀÂÃ ÈÊË ÌÎÏ ÒÔÕ ÙÛ Ýý ãõ"), "MARIA AVILA AAA EEE III OOO UU Yy ao");
  EXPECT_EQ(DeUtf8("José ÉRIKA Ñandú Müller ÄÖÜ çÇ"),
            "Jos\x82 \x90RIKA \xA5"
            "and\xA3 M\x81ller \x8E\x99\x9A \x87\x80");
  EXPECT_EQ(DeUtf8("€ ☃ ×"), "? ? ?");
  EXPECT_EQ(CodigoDeCaracter(U'Í'), 'I');
  EXPECT_EQ(CodigoDeCaracter(U'ñ'), '\xA4');
  // Text shows a question mark for a character it cannot hold, but a key gives CSkip, so no stray
  // character is typed.
  EXPECT_EQ(CodigoDeCaracter(U'€'), CSkip);
}

TEST(Rutas, EachKindOfPathFindsItsFile) {
  const CarpetaTemporal carpeta;
  carpeta.Escribe("Compras/MASTER.DAT", "");
  FijaUnidad('A', "disquete");
  EXPECT_EQ(RutaReal("COMPRAS\\Master.dat"), carpeta / "Compras/MASTER.DAT");
  // The file does not exist, so its name is kept as given, while its folder is still matched to
  // Compras.
  EXPECT_EQ(RutaReal("compras/Año.dat"_cp), carpeta / "Compras/Año.dat");
  // A leading backslash means the data folder, whatever folder is passed second; a leading slash,
  // as below, is a real path and stays where it points.
  EXPECT_EQ(RutaReal("\\EXPORT.TXT", "/otra"), carpeta / "EXPORT.TXT");
  EXPECT_EQ(RutaReal("/nada\\x"), "/nada/x");
  EXPECT_EQ(RutaReal("a:\\VISAMOV"), carpeta / "disquete/VISAMOV");
  EXPECT_THROW(RutaReal("Z:VISAMOV"), ErrorArchivo);
}

TEST(Archivos, OnlyAMissingFileReadsAsNothing) {
  const CarpetaTemporal carpeta;
  carpeta.Escribe("datos/uno", "1");
  EXPECT_EQ(LeeArchivo(carpeta / "datos/uno"), "1");
  EXPECT_EQ(LeeArchivo(carpeta / "datos/dos"), std::nullopt);
  EXPECT_THAT([&] { LeeArchivo(carpeta / "datos"); }, ThrowsMessage<ErrorArchivo>(HasSubstr("datos: es una carpeta")));
}

TEST(Archivos, AFailedReplacementLeavesOnlyTheOldFile) {
  const CarpetaTemporal carpeta;
  ReemplazaArchivo(carpeta / "x.dat", "viejo");
  for (const auto falla :
       {OperacionDeDisco::Escritura, OperacionDeDisco::Sincronizacion, OperacionDeDisco::Renombrado}) {
    // The hook returns the error that the operation is to fail with, or 0 to let it go ahead, so
    // each round breaks exactly one step.
    FallaDeDisco = [&](OperacionDeDisco operacion, const Ruta&) { return operacion == falla ? ENOSPC : 0; };
    EXPECT_THROW(ReemplazaArchivo(carpeta / "x.dat", "nuevo"), ErrorArchivo);
    // The hook refers to this round's variable and must not outlive it.
    FallaDeDisco = nullptr;
    EXPECT_EQ(carpeta.Lee("x.dat"), "viejo");
    // One entry means that the temporary copy was removed too.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(carpeta.Nombre())), 1);
  }
}

std::set<std::string> Nombres(const Ruta& carpeta) {
  std::set<std::string> nombres;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) nombres.insert(entrada.path().filename());
  return nombres;
}

// A process that has ended, and whose number no other has taken yet.
std::string ProcesoTerminado() {
  // The child must be waited for: until then it stays as a zombie whose number still counts as in
  // use. It leaves by _exit so as not to run the test program's own exit handlers.
  const pid_t hijo = fork();
  if (hijo == 0) _exit(0);
  waitpid(hijo, nullptr, 0);
  return std::to_string(hijo);
}

TEST(Archivos, TheCopiesOfAKilledProcessAreRemovedAndThoseOfOneThatRunsStay) {
  const CarpetaTemporal carpeta;
  const std::string muerto = ProcesoTerminado();
  const std::string vivo = std::to_string(getpid());
  // Each name misses the pattern of an abandoned copy by one thing: a live process, no number, a
  // leading zero, a letter after the number, capitals, no name before the number, or being a
  // folder.
  const std::set<std::string> quedan = {"Liq.inf",
                                        "Liq.inf." + vivo + ".tmp",
                                        "Liq.inf.tmp",
                                        "Liq.inf.0" + muerto + ".tmp",
                                        "Liq.inf." + muerto + "x.tmp",
                                        "Liq.inf." + muerto + ".TMP",
                                        "." + muerto + ".tmp",
                                        "SECU." + muerto + ".tmp"};
  for (const std::string& nombre : quedan) carpeta.Escribe(nombre, "x");
  // The loop above made this one as a file; it is swapped for a folder of the same name.
  std::filesystem::remove(carpeta / ("SECU." + muerto + ".tmp"));
  std::filesystem::create_directory(carpeta / ("SECU." + muerto + ".tmp"));  // a folder is not a copy
  for (const std::string& nombre : {"Liq.inf." + muerto + ".tmp", "TIZARO.JNL." + muerto + ".tmp"})
    carpeta.Escribe(nombre, "x");
  BorraTemporalesAbandonados(carpeta.Nombre());
  EXPECT_EQ(Nombres(carpeta.Nombre()), quedan);
  BorraTemporalesAbandonados(carpeta / "no hay tal");
}

TEST(Archivos, AReplacementTakesTheNameThatAnEarlierProcessOfItsNumberLeft) {
  const CarpetaTemporal carpeta;
  // Process numbers are reused, so a leftover may bear the very name that this process needs; it
  // has to be overwritten, not taken for an error.
  carpeta.Escribe("x.dat." + std::to_string(getpid()) + ".tmp", "resto");
  ReemplazaArchivo(carpeta / "x.dat", "nuevo");
  EXPECT_EQ(carpeta.Lee("x.dat"), "nuevo");
  EXPECT_EQ(Nombres(carpeta.Nombre()), std::set<std::string>{"x.dat"});
}

TEST(Archivos, AByteLockExcludesOthersUntilItsFileIsClosed) {
  const CarpetaTemporal carpeta;
  // Both handles belong to one process, so this holds only if the locks belong to the open file;
  // locks owned by the process would never conflict here.
  Archivo otro(carpeta / "x.lck", Archivo::Modo::Escritura);
  {
    Archivo uno(carpeta / "x.lck", Archivo::Modo::Escritura);
    uno.Bloquea(7, Archivo::Bloqueo::Compartido);
    EXPECT_FALSE(otro.IntentaBloquear(7, Archivo::Bloqueo::Exclusivo));
    EXPECT_TRUE(otro.IntentaBloquear(7, Archivo::Bloqueo::Compartido));
    EXPECT_TRUE(otro.IntentaBloquear(8, Archivo::Bloqueo::Exclusivo));
  }
  // Closing the other handle dropped its shared lock, so this one can turn its own shared lock on
  // byte 7 into an exclusive one.
  EXPECT_TRUE(otro.IntentaBloquear(7, Archivo::Bloqueo::Exclusivo));
}

}  // namespace
}  // namespace tizaro
