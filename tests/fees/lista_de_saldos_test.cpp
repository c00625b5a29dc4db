// The list of debit balances, each student's whole account added up to a date.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRaya(80, '-');

std::string Linea(int nivel, int legajo, const std::string& nombre, const std::string& saldo) {
  return Der(std::to_string(nivel), 5)
      .append(" ")
      .append(Der(std::to_string(legajo), 5))
      .append(Blancos(4))
      .append(Izq(nombre, 35))
      .append(Der(saldo, 14));
}

std::string Total(const std::string& texto, const std::string& importe) {
  return Izq(texto, 50).append(Der(importe, 14));
}

// Ana owes 600, Beto is 200 in credit, Carla owes March (April falls after today) and Dario, who leaves today, owes
// 100.
class ListaDeSaldos : public testing::Test {
 protected:
  ListaDeSaldos() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(1, 2026), 1000, 20260101);
    escuela.Paga(kAna, Cuota(1, 2026), 400, 20260105);
    escuela.Debita(kBeto, Cuota(1, 2026), 500, 20260101);
    escuela.Paga(kBeto, Cuota(1, 2026), 700, 20260105);
    escuela.Debita(kCarla, Cuota(3, 2026), 300, 20260301);
    escuela.Debita(kCarla, Cuota(4, 2026), 250, 20260401);
    escuela.Debita(kDario, Cuota(2, 2026), 100, 20260201);
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260316; });
  }

  std::vector<std::string> Filas(std::string_view teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1718).Escribe(teclas).Tecla(CSave).Escribe("1");
    const std::vector<std::string> lineas = puesto.LineasImpresas();
    return lineas.size() < 7 ? lineas : std::vector<std::string>(lineas.begin() + 7, lineas.end());
  }

  Escuela escuela;
};

TEST_F(ListaDeSaldos, DebtorsStillAttendingUpToToday) {
  Puesto puesto(escuela);
  puesto.Menu(1718).Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_GE(lineas.size(), 7U);
  // One rule between the column names and the carried total.
  EXPECT_THAT(std::vector<std::string>(lineas.begin(), lineas.begin() + 7),
              ElementsAre(std::string("\x12\x1bMLISTADO DE SALDOS DEUDORES -- ")
                              .append(Izq("COLEGIO DE PRUEBA", 30))
                              .append("16/03/26 -- Hoja Nro.: 1"),
                          "\x1bP" + kRaya,
                          "Movimientos de Cta. Cte. tomados a partir del   /  /  . Saldos calculados al 16/03/26.",
                          kRaya, " Nivel Legajo  Apellido y Nombre                   Saldo", kRaya,
                          Total("T R A N S P O R T E", "0,00")));
  const std::vector<std::string> filas(lineas.begin() + 7, lineas.end());
  EXPECT_THAT(filas, ElementsAre(Linea(2, 15, "ALVAREZ ANA", "600,00"), Linea(3, 3, "CASTRO CARLA", "300,00"), kRaya,
                                 Total(" SALDO TOTAL AL 16/03/26 ...", "900,00"), "\f"));
}

TEST_F(ListaDeSaldos, CreditBalancesAndLeaversFromAWindow) {
  // From the 2nd of January the charges of January are left out: Ana and Beto have only their payments.
  EXPECT_THAT(Filas("020126\r\rS\rS"),
              ElementsAre(Linea(2, 15, "ALVAREZ ANA", "-400,00"), Linea(1, 7, "ALVAREZ BETO", "-700,00"),
                          Linea(3, 3, "CASTRO CARLA", "300,00"), Linea(2, 20, "DIAZ DARIO", "100,00"), kRaya,
                          Total(" SALDO TOTAL AL 16/03/26 ...", "-700,00"), "\f"));
}

TEST_F(ListaDeSaldos, ABalanceDateLeavesLaterMovementsOut) {
  // On the 31st of December nobody owes anything: no line, and the total alone.
  EXPECT_THAT(Filas("\r311225"), ElementsAre(kRaya, Total(" SALDO TOTAL AL 31/12/25 ...", "0,00"), "\f"));
}

TEST_F(ListaDeSaldos, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1718).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST(ListaDeSaldosLarga, TheCarriedTotalGoesFromSheetToSheet) {
  Escuela escuela;
  for (int alumno = 1; alumno <= 60; ++alumno) {
    const DocTipo documento{kDocDni, 30'000'000 + alumno};
    escuela.Inscribe(documento, "ALUMNO " + std::to_string(alumno), 9, 101, alumno);
    escuela.Debita(documento, Cuota(1, 2026), 10, 20260101);
  }
  Puesto puesto(escuela);
  puesto.Menu(1718).Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  std::vector<size_t> transportes;
  for (size_t linea = 0; linea < lineas.size(); ++linea)
    if (lineas[linea].starts_with("T R A N S P O R T E")) transportes.push_back(linea);
  ASSERT_EQ(transportes.size(), 3U);
  // 59 students on the first sheet, and their 590 carried at its foot and at the head of the next.
  EXPECT_EQ(transportes[1] - transportes[0], 59U + 2);
  EXPECT_EQ(lineas[transportes[1]], Total("T R A N S P O R T E", "590,00"));
  EXPECT_EQ(lineas[transportes[2]], Total("T R A N S P O R T E", "590,00"));
  EXPECT_THAT(lineas[transportes[1] + 1], testing::StartsWith("\f\x12\x1bMLISTADO DE SALDOS DEUDORES"));
  EXPECT_EQ(lineas[lineas.size() - 2], Total(" SALDO TOTAL AL 16/03/26 ...", "600,00"));
}

}  // namespace
}  // namespace tizaro
