// The fees book of a level: each student's payments fee by fee, and the switches that show fees as scholarships.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A column's entry: the receipt ("----" for none) and the amount.
std::string E(const std::string& recibo, const std::string& importe) { return Der(recibo, 7).append(Der(importe, 10)); }
// That many empty columns.
std::string V(int columnas) { return Blancos(17 * columnas); }

const std::string kCero = E("----", "0,00");

// Level 2 in 2026. Ana has paid the enrolment, fee 3 in two parts on a scholarship, and fee 12 through another point
// of sale; fee 4 is owed, fee 5 was charged nothing, and a discount on fee 6 never shows. Dario, who left, has nothing.
class LibroDeAranceles : public testing::Test {
 protected:
  LibroDeAranceles() {
    escuela.Puebla();
    RBecaTipo becas = LeeBeca();
    becas.FBecas[6] = {50, "HERMANDAD"};
    becas.FBecas[1] = {100, "BECA TOTAL"};
    becas.FBecas[2] = {100, "PARROQUIA"};
    GrabaBeca(becas);
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[3] = "5"; });
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260310; });
    escuela.Debita(kAna, Cuota(0, 2026), 500);
    escuela.Paga(kAna, Cuota(0, 2026), 500);  // receipt 1
    escuela.Debita(kAna, Cuota(3, 2026), 500);
    escuela.Movimiento(kAna, ccParcial, Cuota(3, 2026), 200);  // receipt 2
    escuela.Movimiento(kAna, ccSaldo, Cuota(3, 2026), 300);    // receipt 3
    escuela.Debita(kAna, Cuota(4, 2026), 400);
    escuela.Debita(kAna, Cuota(5, 2026), 0);
    escuela.Movimiento(kAna, ccDescto, Cuota(6, 2026), 50);
    EXPECT_TRUE(CC.Graba({kAna, 1, 20260305, ccPago, Cuota(12, 2026), 0, 300'000'045, 100}));
  }

  std::vector<std::string> Filas(std::string_view teclas, const Arranque& arranque = {}) {
    Puesto puesto(escuela, arranque);
    puesto.Menu(1741).Escribe(teclas).Tecla(CSave).Escribe("1");
    lineas = puesto.LineasImpresas();
    return lineas.size() < 5 ? lineas : std::vector<std::string>(lineas.begin() + 5, lineas.end());
  }

  const std::string kRaya = std::string(272, '-');
  Escuela escuela;
  std::vector<std::string> lineas;
};

TEST_F(LibroDeAranceles, EachStudentsPaymentsFeeByFee) {
  // Fee 12 is asked for, and goes with fee 11.
  const std::vector<std::string> filas = Filas("2\r0..14");
  EXPECT_THAT(filas, ElementsAre(
                         Blancos(47) + V(3) + Blancos(4) + "HERMANDAD" + Blancos(4) + V(8),
                         "  15 " + Izq("ALVAREZ ANA", 42) + E("1", "500,00") + V(2) + E("2", "200,00") + V(1) + kCero +
                             V(5) + E("45", "100,00"),
                         Blancos(47) + V(3) + E("3", "300,00") + V(8),
                         [] {
                           std::string separador;
                           for (int vez = 0; vez < 136; ++vez) separador += "- ";
                           return separador;
                         }(),
                         "  20 " + Izq("DIAZ DARIO", 42) + V(12) + "  BAJA - 10/03/26", kRaya,
                         "T O T A L E S " + Blancos(33) + Der("500,00", 17) + Der("0,00", 17) + Der("0,00", 17) +
                             Der("500,00", 17) + Der("0,00", 17) + Der("0,00", 17) + Der("0,00", 17) + Der("0,00", 17) +
                             Der("0,00", 17) + Der("0,00", 17) + Der("0,00", 17) + Der("100,00", 17),
                         "\x1bP\x12\f"));
  ASSERT_GE(lineas.size(), 5U);
  EXPECT_THAT(lineas[0], HasSubstr("\x1bM\x12\x1b"
                                   "ELIBRO DE ARANCELES  --  COLEGIO DE PRUEBA"));
  EXPECT_THAT(lineas[0], HasSubstr("Ciclo Lectivo : 2026  --  \x1b"
                                   "F16/03/26 - Hoja Nro.: 1"));
  EXPECT_THAT(lineas[2], testing::StartsWith(Blancos(49) + "Inscripci\xC3\xB3n      Cuota  1     "));
}

TEST_F(LibroDeAranceles, UnpaidFeesAndStudentsWithoutEntriesReadAsWholeScholarships) {
  // Only fees 3 and 4: Ana's owed fee 4 shows as the last whole scholarship, and Dario gets one on each fee.
  const std::string total = Blancos(4) + "PARROQUIA" + Blancos(4);
  const std::vector<std::string> filas = Filas("2\r3,4", {.opciones = "B100 D100"});
  ASSERT_GE(filas.size(), 7U);
  EXPECT_EQ(filas[0], Blancos(47) + V(3) + Blancos(4) + "HERMANDAD" + Blancos(4) + total + V(7));
  EXPECT_EQ(filas[1], "  15 " + Izq("ALVAREZ ANA", 42) + V(3) + E("2", "200,00") + kCero + V(7));
  EXPECT_EQ(filas[4], Blancos(47) + V(3) + total + total + V(7));
  EXPECT_EQ(filas[5], "  20 " + Izq("DIAZ DARIO", 42) + V(3) + kCero + kCero + V(7) + "  BAJA - 10/03/26");
}

TEST_F(LibroDeAranceles, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1741).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
