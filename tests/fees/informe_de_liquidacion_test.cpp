// What one fee was billed for, by family and by level.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kRayaFlia(136, '-');
const std::string kRayaNivel(96, '-');
const std::string kColumnas =
    " Flia Niv Leg. Apellido y Nombre                      Importe    Dto P.en Tér.        Neto    ";

std::string Alumno(int nivel, int legajo, const std::string& nombre) {
  return Der(std::to_string(nivel), 3) + Der(std::to_string(legajo), 5) + " " + Izq(nombre, 31);
}

// Three amounts of 15 columns; an empty one is blank.
std::string Montos(const std::string& importe, const std::string& descuento, const std::string& neto) {
  return Der(importe, 15) + Der(descuento, 15) + Der(neto, 15);
}

// Fee 3 of 2026 is billed on the 1st of March and due on the 10th without surcharge; fee 2 was billed on the 1st of
// February with 10 % on its first due date. Level 2 pays 100 and 200 and takes 30 off for paying on time; level 1
// pays 50. Ana (family 1, level 2) has the discount, Beto (family 1, level 1) was billed with fee 2's run, Carla
// (family 2) was not billed and Dario (family 3, level 2) pays both items in full.
class InformeDeLiquidacion : public testing::Test {
 protected:
  InformeDeLiquidacion() {
    escuela.Puebla();
    const Cuota tercera(3, 2026);
    escuela.FijaArancel(tercera, 1, {50});
    escuela.FijaArancel(tercera, 2, {100, 200, 30});
    escuela.FijaArancel(tercera, 3, {100});
    escuela.FijaVencimientos(tercera, {{20260310, 0}, {20260320, 10}, {0, 0}, {20260301, 0}});
    escuela.FijaVencimientos(Cuota(1, 2026), {{20260110, 20}, {0, 0}, {0, 0}, {20260101, 0}});
    escuela.FijaVencimientos(Cuota(2, 2026), {{20260210, 10}, {0, 0}, {0, 0}, {20260201, 0}});
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[3] = "PPD"; });
    escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Info(Ciclo_Actual).Codigo[3] = "P"; });
    escuela.Cambia(kCarla, [](TAlumno& carla) { carla.Info(Ciclo_Actual).Codigo[3] = "P"; });
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.Info(Ciclo_Actual).Codigo[3] = "PP"; });
    // The stored amounts are not what the report shows.
    escuela.Debita(kAna, tercera, 1, 20260301);
    escuela.Debita(kBeto, tercera, 1, 20260201);
    escuela.Debita(kDario, tercera, 1, 20260301);
  }

  std::vector<std::string> Imprime(int comando, const std::string& teclas) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(teclas).Tecla(CSave).Escribe("1").Tecla(CEsc);
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.LineasImpresas();
  }

  Escuela escuela;
};

TEST_F(InformeDeLiquidacion, ByFamilyEachStudentsChargeWithTheFamilysSubtotalAtTheEndOfItsLastLine) {
  const std::vector<std::string> lineas = Imprime(1752, "1\r3\r3/26");
  ASSERT_EQ(lineas.size(), 12U) << testing::PrintToString(lineas);
  EXPECT_EQ(lineas[0], "\x1bP\x0fINFORME DE LIQUIDACION (POR FAMILIA)  --  " + Izq("COLEGIO DE PRUEBA", 55) +
                           "--  16/03/26  --  Hoja Nro.:  1");
  EXPECT_THAT(std::vector<std::string>(lineas.begin() + 1, lineas.begin() + 6),
              ElementsAre(kRayaFlia, " Cuota:  3/26", kRayaFlia,
                          kColumnas + "  Imp.x Flia    Dto P.en Tér.  Neto x Flia", kRayaFlia));
  EXPECT_THAT(
      std::vector<std::string>(lineas.begin() + 6, lineas.end()),
      ElementsAre(
          // 100 + 200 charged, 30 off.
          "[   1]" + Alumno(2, 15, "ALVAREZ ANA") + Montos("300,00", "30,00", "270,00"),
          // 50 with fee 2's surcharge of 10 % on the first due date.
          Blancos(6) + Alumno(1, 7, "ALVAREZ BETO") + Montos("55,00", "", "55,00") +
              Montos("355,00", "30,00", "325,00"),
          "[   3]" + Alumno(2, 20, "DIAZ DARIO") + Montos("300,00", "", "300,00") + Montos("300,00", "", "300,00"),
          kRayaFlia, Izq("T O T A L E S", 91) + Montos("655,00", "30,00", "625,00"), "\f"));
}

TEST_F(InformeDeLiquidacion, ByFamilyWithNobodyBilledPrintsOnlyAnEmptySubtotalAndZeroTotals) {
  EXPECT_THAT(Imprime(1752, "2\r2\r3/26"),
              ElementsAre(Blancos(30) + Der("0,00", 15), kRayaFlia,
                          Izq("T O T A L E S", 91) + Montos("0,00", "0,00", "0,00"), "\f"));
}

// Without a level in the fee's year there are no amounts: the line stands with nothing charged.
TEST_F(InformeDeLiquidacion, AStudentBilledInAYearWithoutHisLevelShowsNothingCharged) {
  escuela.Debita(kDario, Cuota(3, 2025), 1, 20250301);
  const std::vector<std::string> lineas = Imprime(1752, "3\r3\r3/25");
  ASSERT_EQ(lineas.size(), 10U) << testing::PrintToString(lineas);
  EXPECT_EQ(lineas[2], " Cuota:  3/25");
  EXPECT_EQ(lineas[6], "[   3]" + Alumno(0, 0, "DIAZ DARIO") + Montos("", "", "") + Montos("", "", "0,00"));
}

// Two students of a family without a number in the fee's year are both named.
TEST_F(InformeDeLiquidacion, ByFamilyASecondStudentWithTheSameLevelAndNumberIsStillNamed) {
  escuela.Debita(kAna, Cuota(3, 2025), 1, 20250301);
  escuela.Debita(kBeto, Cuota(3, 2025), 1, 20250301);
  const std::vector<std::string> lineas = Imprime(1752, "1\r1\r3/25");
  ASSERT_EQ(lineas.size(), 11U) << testing::PrintToString(lineas);
  EXPECT_EQ(lineas[6], "[   1]" + Alumno(0, 0, "ALVAREZ ANA") + Montos("", "", ""));
  EXPECT_EQ(lineas[7], Blancos(6) + Alumno(0, 0, "ALVAREZ BETO") + Montos("", "", "") + Montos("", "", "0,00"));
}

TEST_F(InformeDeLiquidacion, ByLevelInStudentNumberOrder) {
  const std::vector<std::string> lineas = Imprime(1753, "2\r3/26");
  ASSERT_EQ(lineas.size(), 11U) << testing::PrintToString(lineas);
  EXPECT_EQ(lineas[0], "\x1bP\x12\x1bMINFORME DE LIQUIDACION --  " + Izq("COLEGIO DE PRUEBA", 32) +
                           "--  16/03/26  --  Hoja Nro.:  1");
  EXPECT_THAT(
      std::vector<std::string>(lineas.begin() + 1, lineas.end()),
      ElementsAre(kRayaNivel, "Nivel: 2 " + Izq("PRIMARIO", 20) + "Cuota:  3/26", kRayaNivel, kColumnas, kRayaNivel,
                  " " + Der("1", 4) + " " + Alumno(2, 15, "ALVAREZ ANA") + Montos("300,00", "30,00", "270,00"),
                  " " + Der("3", 4) + " " + Alumno(2, 20, "DIAZ DARIO") + Montos("300,00", "", "300,00"), kRayaNivel,
                  Izq("T O T A L E S", 46) + Montos("600,00", "30,00", "570,00"), "\f"));
}

// A sheet holds 61 lines under its heading; Beto and 61 more of level 1 fill one and begin another.
TEST_F(InformeDeLiquidacion, ASheetHoldsSixtyOneStudents) {
  for (int numero = 1; numero <= 61; ++numero) {
    const DocTipo documento{kDocDni, 30'000'000 + numero};
    escuela.Inscribe(documento, "NUEVO " + std::to_string(numero), 10 + numero, 101, 100 + numero);
    escuela.Cambia(documento, [](TAlumno& alumno) { alumno.Info(Ciclo_Actual).Codigo[3] = "P"; });
    escuela.Debita(documento, Cuota(3, 2026), 1, 20260301);
  }
  const std::vector<std::string> lineas = Imprime(1753, "1\r3/26");
  ASSERT_EQ(lineas.size(), 6U + 61 + 6 + 1 + 3) << testing::PrintToString(lineas);
  EXPECT_EQ(lineas[6], " " + Der("1", 4) + " " + Alumno(1, 7, "ALVAREZ BETO") + Montos("55,00", "", "55,00"));
  EXPECT_EQ(lineas[66], " " + Der("70", 4) + " " + Alumno(1, 160, "NUEVO 60") + Montos("50,00", "", "50,00"));
  EXPECT_EQ(lineas[67], "\f\x1bP\x12\x1bMINFORME DE LIQUIDACION --  " + Izq("COLEGIO DE PRUEBA", 32) +
                            "--  16/03/26  --  Hoja Nro.:  2");
  EXPECT_EQ(lineas[71], kColumnas);
  EXPECT_EQ(lineas[73], " " + Der("71", 4) + " " + Alumno(1, 161, "NUEVO 61") + Montos("50,00", "", "50,00"));
  // 55 + 61 x 50.
  EXPECT_EQ(lineas[75], Izq("T O T A L E S", 46) + Montos("3.105,00", "0,00", "3.105,00"));
}

// A family is accepted only with a student, whose name shows beside it.
TEST_F(InformeDeLiquidacion, AFamilyWithoutStudentsIsRefused) {
  Puesto puesto(escuela);
  puesto.Menu(1752).Escribe("5\r");
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("ALVAREZ")));
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("Imprimir en")));
  Puesto otro(escuela);
  otro.Menu(1752).Escribe("1\r");
  EXPECT_THAT(otro.Pantalla(), HasSubstr(":    1 ALVAREZ ANA"));
}

// Abandoned at the second student: no totals, and the parameters come back for another run.
TEST_F(InformeDeLiquidacion, AnAbandonedReportReturnsToTheParameters) {
  for (const int comando : {1752, 1753}) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Escribe(comando == 1752 ? "1\r3\r3/26" : "2\r3/26").Tecla(CSave);
    puesto.Interrumpe(CParada, 1).Escribe("1");
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
    puesto.Tecla(CSave);
    EXPECT_FALSE(puesto.EnElMenu()) << comando;
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("F2:Comienza Listado"));
    EXPECT_THAT(puesto.LineasImpresas(), Not(testing::Contains(testing::StartsWith("T O T A L E S"))));
    puesto.Tecla(CEsc);
    EXPECT_TRUE(puesto.EnElMenu());
  }
}

TEST_F(InformeDeLiquidacion, EscapePrintsNothing) {
  for (const int comando : {1752, 1753}) {
    Puesto puesto(escuela);
    puesto.Menu(comando).Tecla(CEsc);
    EXPECT_THAT(puesto.Trabajos(), IsEmpty());
    EXPECT_TRUE(puesto.EnElMenu());
  }
}

}  // namespace
}  // namespace tizaro
