// The purge of the current accounts before a closing date.
#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

auto DeLaCuota(int nro) { return Field(&RCCTipo::Cuota, Cuota(nro, 2026)); }

// Closing on the 1st of March.
class Depuracion : public testing::Test {
 protected:
  Depuracion() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(1, 2026), 1000, 20260101);  // paid before the closing: goes
    escuela.Paga(kAna, Cuota(1, 2026), 1000, 20260105);
    escuela.Debita(kAna, Cuota(2, 2026), 1000, 20260201);  // still owed, but old: goes too
    escuela.Debita(kAna, Cuota(3, 2026), 1000, 20260301);  // on the closing date: stays
    escuela.Debita(kBeto, Cuota(1, 2026), 500, 20260101);  // its payment on the closing date keeps the charge
    escuela.Paga(kBeto, Cuota(1, 2026), 500, 20260301);
    escuela.Debita(kBeto, Cuota(2, 2026), 500, 20260201);  // the table's last student and fee: goes
  }

  Escuela escuela;
};

TEST_F(Depuracion, FeesWhollyBeforeTheClosingDateGoPaidOrNot) {
  Puesto puesto(escuela);
  puesto.Menu(1425).Escribe("010326").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("IRREVERSIBLE"));
  puesto.Escribe("S");
  EXPECT_THAT(escuela.Movimientos(kAna), ElementsAre(DeLaCuota(3)));
  EXPECT_THAT(escuela.Movimientos(kBeto), ElementsAre(DeLaCuota(1), DeLaCuota(1)));
  EXPECT_TRUE(puesto.EnElMenu());
}

TEST_F(Depuracion, NothingGoesWithoutADateOrWhenTheUserDeclines) {
  for (const std::string_view respuesta : {"N", "S"}) {
    Puesto puesto(escuela);
    puesto.Menu(1425);
    // Declining after a date, and then agreeing with no date.
    if (respuesta == "N") puesto.Escribe("010326");
    puesto.Tecla(CSave).Escribe(respuesta);
    EXPECT_THAT(escuela.Movimientos(kAna), SizeIs(4)) << respuesta;
    EXPECT_THAT(escuela.Movimientos(kBeto), SizeIs(3)) << respuesta;
  }
}

TEST(DepuracionVacia, AnEmptyTableEndsAtOnce) {
  Escuela escuela;
  escuela.Puebla();
  Puesto puesto(escuela);
  puesto.Menu(1425).Escribe("010326").Tecla(CSave).Escribe("S");
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(escuela.Movimientos(kAna), IsEmpty());
}

}  // namespace
}  // namespace tizaro
