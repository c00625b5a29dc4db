/*
 * Checks where a print job goes once written to a port: to a numbered file when nothing is set, to
 * a shell command, or to a device. Bytes are gathered with Escribe, Entrega hands over what has
 * come so far, and Termina ends the job and tells whether it got through. The tests choose the
 * destination in the global Ajustes.Puertos[1], which is port 2.
 */
#include "platform/puertos.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ajustes.h"
#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

class Puertos : public testing::Test {
 protected:
  // Ajustes is global, so a port set by one test would otherwise carry over to the next.
  ~Puertos() override { Ajustes = {}; }

  static bool Imprime(std::string_view bytes) {
    const std::unique_ptr<Puerto> puerto = AbrePuerto(2);
    return puerto && puerto->Escribe(bytes) && puerto->Termina();
  }

  CarpetaTemporal carpeta;
  // The length is given because the job holds a zero byte, which would end the string early. The
  // literal is split after \x1B because C is a hex digit and would be read as part of the escape.
  const std::string trabajo{
      "\x1B"
      "C\0\x0C\xA4\r\n",
      7};
};

TEST_F(Puertos, WithNothingSetEachJobIsANumberedFile) {
  carpeta.Escribe("IMPRESOS/000009.PRN", "viejo");
  // An empty job uses up no number, so the next one follows 000009 as 000010.
  EXPECT_TRUE(Imprime(""));
  EXPECT_TRUE(Imprime(trabajo));
  EXPECT_EQ(carpeta.Lee("IMPRESOS/000010.PRN"), trabajo);
}

// A long report is written in blocks, which must add up to the job in its order.
TEST_F(Puertos, ALongJobArrivesWholeAndInOrder) {
  const std::unique_ptr<Puerto> puerto = AbrePuerto(2);
  std::string esperado;
  for (int linea = 0; linea < 20'000; ++linea) {
    const std::string texto = "LINEA " + std::to_string(linea) + "\r\n";
    std::string_view bytes = texto;
    ASSERT_TRUE(puerto->Escribe(bytes));
    EXPECT_TRUE(bytes.empty());
    esperado += texto;
  }
  ASSERT_TRUE(puerto->Termina());
  EXPECT_EQ(carpeta.Lee("IMPRESOS/000001.PRN"), esperado);
}

TEST_F(Puertos, ACommandGetsTheWholeJobEachTimeItIsTried) {
  // The command saves what it gets but fails until the file encendida exists, like a printer that
  // is switched off.
  Ajustes.Puertos[1] = "| cat > recibido && test -e encendida";
  EXPECT_TRUE(Imprime(""));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "recibido"));

  const std::unique_ptr<Puerto> puerto = AbrePuerto(2);
  std::string_view bytes = trabajo;
  ASSERT_TRUE(puerto->Escribe(bytes));
  EXPECT_FALSE(puerto->Termina());
  carpeta.Escribe("encendida", "");
  // Termina can be called again after a failure and sends the whole job anew; the command
  // overwrites recibido, so only a complete second run matches.
  EXPECT_TRUE(puerto->Termina());
  EXPECT_EQ(carpeta.Lee("recibido"), trabajo);
}

// The front of a sheet goes out before the user turns it, and is not printed again with the back.
TEST_F(Puertos, ACommandGetsWhatIsHandedOverOnItsOwn) {
  // Each run appends one line, so a third run, from Termina with nothing left to send, would show
  // as an empty line.
  Ajustes.Puertos[1] = "| cat >> recibido && echo >> recibido";
  const std::unique_ptr<Puerto> puerto = AbrePuerto(2);
  for (std::string_view bytes : {"frente", "dorso"}) {
    ASSERT_TRUE(puerto->Escribe(bytes));
    ASSERT_TRUE(puerto->Entrega());
  }
  EXPECT_TRUE(puerto->Termina());
  EXPECT_EQ(carpeta.Lee("recibido"), "frente\ndorso\n");
}

TEST_F(Puertos, ADeviceMustExistAndTakeTheBytes) {
  Ajustes.Puertos[1] = "lp0";
  EXPECT_EQ(AbrePuerto(2), nullptr);
  carpeta.Escribe("lp0", "");
  EXPECT_TRUE(Imprime(trabajo));
  EXPECT_EQ(carpeta.Lee("lp0"), trabajo);
  // On Linux this device opens normally and then fails each write as if the disk were full.
  Ajustes.Puertos[1] = "/dev/full";
  EXPECT_FALSE(Imprime(trabajo));
}

TEST_F(Puertos, TheBatchGetsTheFileNameUntouchedByAShell) {
  unsetenv("COMSPEC");
  EXPECT_FALSE(ImprimeEnLote(carpeta / "TMP00001.$$$"));
  // A shell given this name unquoted would replace $$ with its process number.
  carpeta.Escribe("PRINTPS.BAT", "printf %s \"$1\" > nombre\n");
  EXPECT_TRUE(ImprimeEnLote(carpeta / "TMP00001.$$$"));
  EXPECT_EQ(carpeta.Lee("nombre"), "TMP00001.$$$");
}

}  // namespace
}  // namespace tizaro
