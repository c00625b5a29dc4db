/*
 * Checks that settings saved by GrabaAjustes come back through LeeAjustes into the global Ajustes,
 * and that a malformed line stops the reading with its number.
 */
#include "platform/ajustes.h"

#include <gmock/gmock.h>

#include "platform/cp437.h"
#include "platform/error.h"
#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Ajustes, AChangeKeepsTheOtherSettingsAndTheComments) {
  const CarpetaTemporal carpeta;
  GrabaAjustes({{"LPT2", "| cat ; true"}, {"UnidadA", "DISCO"}, {"Supervisor", "UNO"}});
  GrabaAjustes({{"Supervisor", "DOS"}, {"Beneficiario", "Asociación"_cp}});
  // Written as it stands, this value would add an LPT1 line of its own. The save is refused whole,
  // so Supervisor still reads DOS.
  EXPECT_THROW(GrabaAjustes({{"Supervisor", "X\nLPT1 = | false"}}), ErrorFatal);
  LeeAjustes();
  EXPECT_THAT(Ajustes.Puertos, testing::ElementsAre("", "| cat ; true", ""));
  EXPECT_EQ(Ajustes.Supervisor, "DOS");
  EXPECT_EQ(Ajustes.Beneficiario, "Asociación"_cp);
  EXPECT_EQ(RutaReal("A:VISAMOV"), carpeta / "DISCO/VISAMOV");
  // LPT1 read back empty above, so this text can only be in a comment.
  EXPECT_THAT(carpeta.Lee("Tizaro.ini"), HasSubstr("LPT1 = | lp -o raw"));

  std::filesystem::remove(carpeta / "Tizaro.ini");
  LeeAjustes();
  EXPECT_EQ(Ajustes.Supervisor, "");
}

TEST(Ajustes, ABadLineIsReportedByItsNumber) {
  const CarpetaTemporal carpeta;
  // An unknown port, a line without an equals sign, and a repeated name, since lpt1 and LPT1 are
  // one setting.
  for (const char* mala : {"LPT4 = x", "sin igual", "LPT1 = otra"}) {
    carpeta.Escribe("Tizaro.ini", std::string("# nota\r\n  lpt1 = a\r\n\r\n") + mala + "\r\n");
    EXPECT_THAT(LeeAjustes, ThrowsMessage<ErrorFatal>(HasSubstr("Tizaro.ini, línea 4:"_cp))) << mala;
  }
}

}  // namespace
}  // namespace tizaro
