// The summary of each fee's debt up to a date.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/familias.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRaya(96, '-');

std::string Fila(const std::string& inicio, int ancho, std::initializer_list<std::string> importes,
                 const std::string& porcentaje) {
  std::string fila = inicio;
  for (const std::string& importe : importes) fila += Der(importe, fila.size() == inicio.size() ? ancho : 13);
  return fila + Der(porcentaje, 8) + " %";
}

// Fee 3 of March: Ana charged 1000, surcharged 50, paid 600 and discounted 100; Beto charged 800 and cancelled.
// Fee 4 of Carla's family was discounted whole. Outside the report: fee 5, and movements after the 30th of April.
class EstadisticaDeDeuda : public testing::Test {
 protected:
  EstadisticaDeDeuda() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(3, 2026), 1000, 20260301);
    escuela.Movimiento(kAna, ccRec1Vto, Cuota(3, 2026), 50, 20260310);
    escuela.Paga(kAna, Cuota(3, 2026), 600, 20260305);
    escuela.Movimiento(kAna, ccDescto, Cuota(3, 2026), 100, 20260305);
    escuela.Debita(kBeto, Cuota(3, 2026), 800, 20260302);
    escuela.Movimiento(kBeto, ccDtoxAnulacion, Cuota(3, 2026), 800, 20260306);
    escuela.Debita(kCarla, Cuota(4, 2026), 500, 20260401);
    escuela.Movimiento(kCarla, ccDtoxTerm, Cuota(4, 2026), 500, 20260401);
    escuela.Debita(kCarla, Cuota(5, 2026), 999, 20260301);
    escuela.Paga(kAna, Cuota(3, 2026), 400, 20260502);
    escuela.Debita(kDario, Cuota(0, 2027), 300, 20260501);
  }

  std::vector<std::string> Filas(const std::string& teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1754).Escribe(teclas).Tecla(CSave).Escribe("1");
    const std::vector<std::string> lineas = puesto.LineasImpresas();
    if (lineas.size() > 2) {
      EXPECT_EQ(lineas[2], titulo);
    }
    return lineas.size() < 7 ? lineas : std::vector<std::string>(lineas.begin() + 7, lineas.end());
  }

  Escuela escuela;
  std::string titulo = " Importes al 30/04/26.";
};

// Fee 4 lies in two ranges and counts once.
const std::string kRangos = "3/26..4/26,4/26,0/27\r300426";
const std::string kRangosYFiltro = "3/26..4/26,4/26,0/27\r300426\r ";

TEST_F(EstadisticaDeDeuda, EachFeesColumnsAndItsShareStillToCollect) {
  // Fee 3: 1800 + 50 - 600 - 100 = 1150 to collect, of 1750 billed net; fee 4 has nothing billed net.
  EXPECT_THAT(
      Filas(kRangos),
      ElementsAre("", Fila("  3/26  ", 12, {"1.800,00", "50,00", "600,00", "100,00", "800,00", "1.150,00"}, "65,71"),
                  "", Fila("  4/26  ", 12, {"500,00", "0,00", "0,00", "500,00", "0,00", "0,00"}, "0,00"), kRaya,
                  Fila(" TOTAL", 14, {"2.300,00", "50,00", "600,00", "600,00", "800,00", "1.150,00"}, "65,71") + "\f"));
}

TEST_F(EstadisticaDeDeuda, OnlyTheMarkedFamiliesAndThoseNotOnFile) {
  // Every family of the sample school is marked: Ana's is unmarked here.
  RFliaTipo alvarez = *Flia.Busca(1);
  alvarez.Marca = ' ';
  ASSERT_TRUE(Flia.Refo(alvarez));
  ASSERT_TRUE(CC.Graba({kDario, 77, 20260303, ccDebito, Cuota(3, 2026), 99, 0, 10}));
  titulo = " Importes al 30/04/26 correspondientes a familias marcadas para informes.";
  EXPECT_THAT(Filas(kRangosYFiltro),
              ElementsAre("", Fila("  3/26  ", 12, {"10,00", "0,00", "0,00", "0,00", "0,00", "10,00"}, "100,00"), "",
                          Fila("  4/26  ", 12, {"500,00", "0,00", "0,00", "500,00", "0,00", "0,00"}, "0,00"), kRaya,
                          Fila(" TOTAL", 14, {"510,00", "0,00", "0,00", "500,00", "0,00", "10,00"}, "100,00") + "\f"));
}

TEST_F(EstadisticaDeDeuda, NothingCountedGivesZeroShares) {
  EXPECT_THAT(Filas("6/26\r300426"),
              ElementsAre(kRaya, Fila(" TOTAL", 14, {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, "0,00") + "\f"));
}

TEST_F(EstadisticaDeDeuda, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1754).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
