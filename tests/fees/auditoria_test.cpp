// The check list of a level's students for one movement code and one fee.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRaya(80, '-');
// Fills the columns of number, amount and date for a student without a matching movement.
const std::string kSinMovimiento = " * * * * * * * * * * * * *";
// Ends the line of a student who has not left; one who has shows BAJA and the date there instead.
const std::string kPuntos = " ...............";

std::string Nombre(const std::string& nombre) { return Izq(nombre, 32); }

// Level 2 holds Ana (15) and Dario (20), who left on the 10th of March.
class Auditoria : public testing::Test {
 protected:
  Auditoria() {
    escuela.Puebla();
    RCodigoTipo nombres;
    // Only this code gets a name; it is the 7 typed in the first test, while 15 stays nameless.
    nombres[ccPago] = "PAGO";
    GrabaCodigo(nombres);
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260310; });
  }

  // The keys must fill level, code and fee in that order. The workstation is built here, after the
  // test has stored its movements.
  std::vector<std::string> Lineas(std::string_view teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1731).Escribe(teclas).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }

  Escuela escuela;
};

TEST_F(Auditoria, TheFirstMovementOfThatCodeAndFeeOrAsterisks) {
  // Earlier than the receipts but of another code, so it must not be taken as the first movement.
  escuela.Debita(kAna, Cuota(3, 2026), 1000);           // debit 1
  escuela.Paga(kAna, Cuota(3, 2026), 600, 20260305);    // receipt 1
  escuela.Paga(kAna, Cuota(3, 2026), 150.5, 20260312);  // receipt 2, a second partial payment: not shown
  escuela.Paga(kDario, Cuota(4, 2026), 900, 20260306);  // another fee
  escuela.Paga(kBeto, Cuota(3, 2026), 800, 20260305);   // another level
  const std::vector<std::string> lineas = Lineas("2\r7\r3/26");
  // Stops the test before begin() + 6 could pass the end of a short print.
  ASSERT_GE(lineas.size(), 6U);
  EXPECT_EQ(lineas[0], std::string("\x1bP\x12"
                                   "AUDITORIA DE CTA. CTE.  --  COLEGIO DE PRUEBA")
                           .append(Blancos(14))
                           .append("16/03/26 - Hoja : 1"));
  // The literal is split after \xB3 because the d of "digo" is a hexadecimal digit and would be
  // read into the escape.
  EXPECT_EQ(lineas[2],
            "Nivel : 2 PRIMARIO   --   C\xC3\xB3"
            "digo : 7 PAGO   --   Cuota :  3/26");
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  // Only the movement shown is added up: 600, without the second payment of 150.50.
  EXPECT_THAT(filas, ElementsAre("  15 " + Nombre("ALVAREZ ANA") + "    1      600,00 05/03/26" + kPuntos,
                                 "  20 " + Nombre("DIAZ DARIO") + kSinMovimiento + " BAJA - 10/03/26", kRaya,
                                 " T O T A L " + Blancos(51) + "        600,00", "\f"));
}

TEST_F(Auditoria, ACodeWithoutNameListsEveryStudentWithAsterisks) {
  // A payment of the right fee but of code 7, so asking for 15 must leave it out and total 0,00.
  escuela.Paga(kAna, Cuota(3, 2026), 600, 20260305);
  const std::vector<std::string> lineas = Lineas("2\r15\r3/26");
  ASSERT_GE(lineas.size(), 6U);
  // Nothing stands between the code and the dashes but the blanks that would surround its name.
  EXPECT_EQ(lineas[2],
            "Nivel : 2 PRIMARIO   --   C\xC3\xB3"
            "digo : 15    --   Cuota :  3/26");
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  EXPECT_THAT(filas, ElementsAre("  15 " + Nombre("ALVAREZ ANA") + kSinMovimiento + kPuntos,
                                 "  20 " + Nombre("DIAZ DARIO") + kSinMovimiento + " BAJA - 10/03/26", kRaya,
                                 " T O T A L " + Blancos(51) + "          0,00", "\f"));
}

TEST_F(Auditoria, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1731).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
