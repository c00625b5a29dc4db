// No transaction waits for a person: while one is open, every other workstation's writes wait for it.
#include <gmock/gmock.h>

#include "engine/base_de_datos.h"
#include "support/carpeta_temporal.h"
#include "ui/impresion/impresion.h"
#include "ui/teclas.h"

namespace tizaro {
namespace {

TEST(SinEsperas, AKeyOrAPrintJobInsideATransactionStopsTheProgram) {
  const CarpetaTemporal carpeta;
  const std::vector<std::function<void()>> esperas = {
      [] { ReadChar(); },
      [] { PutChar('x'), ReadChar(); },
      [] { (void)ResetImpre(Dispositivo::Pantalla); },
  };
  for (size_t cual = 0; cual < esperas.size(); ++cual) {
    SCOPED_TRACE(cual);
    EXPECT_DEATH(
        {
          BaseDeDatos base;
          const Transaccion transaccion(base);
          esperas[cual]();
        },
        "never waits for a key or a printer");
  }
  // Outside one the same calls go on.
  BaseDeDatos base;
  { const Transaccion terminada(base); }
  PutChar('x');
  EXPECT_EQ(ReadChar(), 'x');
}

}  // namespace
}  // namespace tizaro
