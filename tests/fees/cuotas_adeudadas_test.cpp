// The owed fees of a range of families, updated to a later fee's value and with arrears to today.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/fees/aranceles.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "ui/impresion/escp.h"
#include "util/memo.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);
const DocTipo kCelia{kDocDni, 41'000'004};
const std::string kGuiones(136, '-');
const std::string kIguales(136, '=');
const std::string kPuntos = [] {
  std::string raya;
  for (int vez = 0; vez < 68; ++vez) raya += "- ";
  return raya;
}();

std::string Importes(std::initializer_list<std::string_view> importes) {
  std::string linea;
  for (const std::string_view importe : importes) linea += Der(importe, 14);
  return linea;
}

std::string Alumno(int nivel, int legajo, const std::string& nombre) {
  return Blancos(3) + Der(std::to_string(nivel), 3) + Der(std::to_string(legajo), 5) + " " + Izq(nombre, 31);
}

std::string Familia(int numero, const std::string& apellido) {
  return "[ " + Der(std::to_string(numero), 4) + "] Padre : " + apellido + " JUAN, Te: - . Madre : " + apellido +
         " MARIA, Te: - .";
}

std::string Total(const std::string& importe) {
  return "D E U D A   T O T A L   (Actualizada al 16/03/26) " + Blancos(70) + Der(importe, 14);
}

// March fell due on the 10th, six days ago; April, the value it is updated to, falls due on the 10th of April.
// Family 1: Ana owes March (1000) and April (1200); Beto paid 200 of his 500 of March on the 5th.
// Family 2: Celia paid her March on the 1st; Carla owes hers (700) and promised it for the 20th.
class CuotasAdeudadas : public testing::Test {
 protected:
  CuotasAdeudadas() {
    escuela.Puebla();
    escuela.Inscribe(kCelia, "CASTRO CELIA", 2, 301, 4);
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}});
    escuela.FijaArancel(kAbril, 1, {800});
    escuela.FijaArancel(kAbril, 2, {1200});
    escuela.FijaArancel(kAbril, 3, {900});
    escuela.Debita(kAna, kMarzo, 1000, 20260301);
    escuela.Debita(kAna, kAbril, 1200, 20260401);
    escuela.Debita(kBeto, kMarzo, 500, 20260301);
    escuela.Movimiento(kBeto, ccParcial, kMarzo, 200, 20260305);
    escuela.Debita(kCelia, kMarzo, 700, 20260301);
    escuela.Paga(kCelia, kMarzo, 700, 20260301);
    escuela.Debita(kCarla, kMarzo, 700, 20260301);
    Prome.Graba({.NFlia = 2, .Doc = kCarla, .Cuota = kMarzo, .Fecha = 20260320});
    GrabaObsFlia(1, MemoDeLineas(std::vector<std::string>{"DEBE MARZO", "", "LLAMAR AL PADRE"}));
  }

  std::vector<std::string> Lineas(std::string_view teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1715).Escribe(teclas).Tecla(CSave).Escribe("1");
    return puesto.LineasImpresas();
  }

  Escuela escuela;
};

TEST_F(CuotasAdeudadas, UpdatedWithArrearsAndTheLastPaymentOfEachFamily) {
  // Families 1 to 2, updated to April's value, 0,1 % a day, in detail.
  const std::vector<std::string> lineas = Lineas("1\r2\r\r\r\r\rS\r4/26\rS\r0.1\r\rS");
  ASSERT_GE(lineas.size(), 4U);
  EXPECT_EQ(lineas[0], "INFORME DE CUOTAS ADEUDADAS CON ACTUALIZACION  --  " + Izq("COLEGIO DE PRUEBA", 52) +
                           "--  16/03/26  --  Hoja Nro.:  1");
  EXPECT_EQ(lineas[2],
            "Flia/Niv/Leg. Apellido y Nombre             Cuota        Importe  Actualización "
            "Recargo x Mora  Total Cuota Total x Alumno Total x Flia.");
  const std::vector<std::string> filas(lineas.begin() + 4, lineas.end());
  // Ana's March: 1200 - 1000 = 200 more, and 6 days x 0,1 % x 1200 = 7,20. April is its own value and not yet due.
  // Beto owes 60 %: 60 % of 800 = 480, 180 more; 6 x 0,1 % x 480 = 2,88.
  // Carla's March, promised: 900 - 700 = 200 more, 6 x 0,1 % x 900 = 5,40.
  EXPECT_THAT(
      filas,
      ElementsAre(Familia(1, "ALVAREZ"), kPuntos,
                  Alumno(2, 15, "ALVAREZ ANA") + "  3/26 " + Importes({"1.000,00", "200,00", "7,20", "1.207,20"}),
                  Blancos(43) + "  4/26 " + Importes({"1.200,00", "0,00", "0,00", "1.200,00"}) + Importes({"2.407,20"}),
                  Alumno(1, 7, "ALVAREZ BETO") + "  3/26 " + Importes({"300,00", "180,00", "2,88", "482,88"}) +
                      Importes({"482,88", "2.890,08"}),
                  kPuntos, "Resumen de último pago registrado",
                  Alumno(1, 7, "ALVAREZ BETO") + "05/03/26" + Der("200,00", 13) + "  ( 3/26)", kPuntos, "DEBE MARZO",
                  "LLAMAR AL PADRE", kPuntos, " Observaciones: \n\n\n\n", kIguales, Familia(2, "CASTRO"), kPuntos,
                  Alumno(3, 3, "CASTRO CARLA") + SbOn + "( 3/26)" + Importes({"700,00", "200,00", "5,40", "905,40"}) +
                      SbOff + Importes({"905,40", "905,40"}),
                  kPuntos, "Resumen de último pago registrado",
                  Alumno(3, 4, "CASTRO CELIA") + "01/03/26" + Der("700,00", 13) + "  ( 3/26)", kPuntos,
                  " Observaciones: \n\n\n\n", kGuiones, Total("3.795,48"), "\f"));
}

// April is called "ABR": its column and the fees of the last payment are the fee's five columns, alias or not.
// Beto paid 100 of April on the day he paid 200 of March, the 5th.
TEST_F(CuotasAdeudadas, AFeeWithAnAliasShowsItInTheColumnAndTheLastPayment) {
  ASSERT_TRUE(CAlias.Graba({kAbril, "ABR"}));
  escuela.Debita(kBeto, kAbril, 500, 20260401);
  escuela.Movimiento(kBeto, ccParcial, kAbril, 100, 20260305);
  const std::vector<std::string> lineas = Lineas("1\r1\r\r\r\r\r\r\r\r\r\rS");
  ASSERT_GE(lineas.size(), 4U);
  const std::vector<std::string> filas(lineas.begin() + 4, lineas.end());
  EXPECT_THAT(
      filas,
      ElementsAre(
          Familia(1, "ALVAREZ"), kPuntos,
          Alumno(2, 15, "ALVAREZ ANA") + "  3/26 " + Importes({"1.000,00", "0,00", "0,00", "1.000,00"}),
          Blancos(43) + " ABR   " + Importes({"1.200,00", "0,00", "0,00", "1.200,00"}) + Importes({"2.200,00"}),
          Alumno(1, 7, "ALVAREZ BETO") + "  3/26 " + Importes({"300,00", "0,00", "0,00", "300,00"}),
          Blancos(43) + " ABR   " + Importes({"400,00", "0,00", "0,00", "400,00"}) + Importes({"700,00", "2.900,00"}),
          kPuntos, "Resumen de último pago registrado",
          Alumno(1, 7, "ALVAREZ BETO") + "05/03/26" + Der("300,00", 13) + "  ( 3/26, ABR  )", kPuntos, "DEBE MARZO",
          "LLAMAR AL PADRE", kPuntos, " Observaciones: \n\n\n\n", kGuiones, Total("2.900,00"), "\f"));
}

TEST_F(CuotasAdeudadas, WithoutUpdatingOnlyTheBalancesOfThoseStillAttending) {
  // Carla leaves today: with those who no longer attend left out, family 2 has nothing owed.
  escuela.Cambia(kCarla, [](TAlumno& carla) { carla.FEgreso = 20260316; });
  const std::vector<std::string> lineas = Lineas("1\r2\r\r\r\r\r\r\r\r\rN");
  ASSERT_GE(lineas.size(), 4U);
  const std::vector<std::string> filas(lineas.begin() + 4, lineas.end());
  EXPECT_THAT(
      filas,
      ElementsAre(Familia(1, "ALVAREZ"), kPuntos,
                  Alumno(2, 15, "ALVAREZ ANA") + "  3/26 " + Importes({"1.000,00", "0,00", "0,00", "1.000,00"}),
                  Blancos(43) + "  4/26 " + Importes({"1.200,00", "0,00", "0,00", "1.200,00"}) + Importes({"2.200,00"}),
                  Alumno(1, 7, "ALVAREZ BETO") + "  3/26 " + Importes({"300,00", "0,00", "0,00", "300,00"}) +
                      Importes({"300,00", "2.500,00"}),
                  kGuiones, Total("2.500,00"), "\f"));
}

TEST_F(CuotasAdeudadas, NoUpdateWithoutALevelInTheFeesYearOrWithoutADueDate) {
  // Dario had no level in 2025, and May has no due dates: neither is updated, and May has no arrears.
  // March 2025 fell due 371 days ago: 371 x 0,1 % x 100 = 37,10.
  escuela.FijaVencimientos(Cuota(3, 2025), {{20250310, 0}});
  escuela.Debita(kDario, Cuota(3, 2025), 100, 20250301);
  escuela.Debita(kDario, Cuota(5, 2026), 100, 20260501);
  const std::vector<std::string> lineas = Lineas("3\r3\r\r\r3/25\r\rS\r4/26\rS\r0.1");
  ASSERT_GE(lineas.size(), 4U);
  const std::vector<std::string> filas(lineas.begin() + 4, lineas.end());
  EXPECT_THAT(filas,
              ElementsAre(Familia(3, "DIAZ"), kPuntos,
                          Alumno(2, 20, "DIAZ DARIO") + "  3/25 " + Importes({"100,00", "0,00", "37,10", "137,10"}),
                          Blancos(43) + "  5/26 " + Importes({"100,00", "0,00", "0,00", "100,00"}) +
                              Importes({"237,10", "237,10"}),
                          kGuiones, Total("237,10"), "\f"));
}

TEST_F(CuotasAdeudadas, NothingOwedPrintsNoHeadingButTheTotals) {
  // Family 3, Dario, owes nothing.
  EXPECT_THAT(Lineas("3\r3\r\r\r\r\r\r\r\r\r\rS"),
              ElementsAre(Importes({"0,00", "0,00"}), kPuntos, "Resumen de último pago registrado",
                          Blancos(20) + "Sin Pagos Registrados ... ", kPuntos, " Observaciones: \n\n\n\n", kGuiones,
                          Total("0,00"), "\f"));
}

// Abandoned at the second student: Ana's lines stay, and no totals follow them.
TEST_F(CuotasAdeudadas, AnAbandonedReportEndsWithoutTotals) {
  Puesto puesto(escuela);
  puesto.Menu(1715).Escribe("1\r2").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_GE(lineas.size(), 6U);
  EXPECT_EQ(lineas[4], Familia(1, "ALVAREZ"));
  EXPECT_THAT(lineas, testing::Not(testing::Contains(testing::StartsWith("D E U D A"))));
  EXPECT_THAT(lineas, testing::Not(testing::Contains(testing::HasSubstr("BETO"))));
}

TEST_F(CuotasAdeudadas, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1715);
  // The keys of the help line stand out from their descriptions.
  EXPECT_EQ(puesto.AtributoEn({8, 21}), kBrillante);
  EXPECT_EQ(puesto.AtributoEn({11, 21}), kNormal);
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
