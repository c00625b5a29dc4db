#include "fees/cashier/avisos_de_cobro.h"

#include <gmock/gmock.h>

#include "util/texto.h"

namespace tizaro {
namespace {

// Each message of the payment screens and the keys under it show whole inside their window's frame: the markers of
// highlighting take no column.
TEST(AvisosDeCobro, EachShowsWholeInItsWindow) {
  for (const Aviso& aviso : avisos::kAvisosDeCobro) {
    const int adentro = aviso.lugar.Interior().Ancho();
    EXPECT_LE(CStrLen(aviso.texto), adentro) << aviso.texto;
    EXPECT_LE(CStrLen(aviso.pie), adentro) << aviso.pie;
  }
}

}  // namespace
}  // namespace tizaro
