// The rating of how punctually each student paid his fees.
#include "fees/reports/calificacion_de_pagos.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/promesas.h"

namespace tizaro {
namespace {

using testing::DoubleNear;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Due on Wednesday 8 April: cut 10 is Monday 30 March, then 8 April, Thursday 9, Monday 13, Monday 20, Tuesday 28
// April, Friday 8 May, Monday 8 June, Tuesday 7 July and Thursday 6 August, 120 days later.
constexpr Fecha kMiercoles = 20260408;
// Due on Saturday 11 April: cuts 9 and 8 fall on Monday 13, and cut 7 on Thursday 16.
constexpr Fecha kSabado = 20260411;

TEST(CalificacionDePagos, TheCutDatesOfAFee) {
  EXPECT_EQ(CortesDe(kMiercoles), (Cortes{20260806, 20260707, 20260608, 20260508, 20260428, 20260420, 20260413,
                                          20260409, 20260408, 20260330}));
  const std::optional<Cortes> sabado = CortesDe(kSabado);
  ASSERT_TRUE(sabado);
  EXPECT_EQ((*sabado)[7], 20260413);
  EXPECT_EQ((*sabado)[8], 20260413);
  EXPECT_EQ(CortesDe(0), std::nullopt);
}

TEST(CalificacionDePagos, TheScoreOfAPaymentDate) {
  const Cortes cortes = *CortesDe(kMiercoles);
  const std::vector<std::tuple<Fecha, double>> casos = {
      {20260327, 11},           // more than ten days early
      {20260330, 10},           // ten days early
      {20260407, 10},           // the day before
      {20260408, 9},            // on the day
      {20260409, 9 - 1.0 / 4},  // a day late, when the next cut is four days on
      {20260412, 8},            // the last day before it
      {20260413, 8 - 1.0 / 7},  // from Monday 13 to Monday 20
      {20260508, 5 - 1.0 / 31},
      {20260805, 2},  // the last day of the last interval
      {20260806, 1},  // 120 days late
      {20270101, 1},
  };
  for (const auto& [pago, puntaje] : casos) EXPECT_THAT(GetPuntaje(cortes, pago), DoubleNear(puntaje, 1e-9)) << pago;
  // Paid on the Monday after a Saturday due date: in the interval of the day after, three days long.
  EXPECT_THAT(GetPuntaje(*CortesDe(kSabado), 20260413), DoubleNear(9 - 1.0 / 3, 1e-9));
}

RCCTipo Mov(int codigo, double importe, Fecha fecha = 20260301) {
  return {.Doc = kAna, .Fecha = fecha, .Codigo = codigo, .Cuota = Cuota(4, 2026), .Importe = importe};
}

struct CasoDePuntaje {
  const char* caso;
  TipoPago pago;
  std::vector<RCCTipo> movimientos;
  bool conCortes;
  std::optional<double> puntaje;
};

TEST(CalificacionDePagos, TheScoreOfAFee) {
  const std::vector<CasoDePuntaje> casos = {
      {"paid in full a day late", TipoPago::Total, {Mov(ccDebito, 1000), Mov(ccPago, 1000, 20260409)}, true, 8.75},
      {"paid in full, without a due date", TipoPago::Total, {Mov(ccDebito, 1000), Mov(ccPago, 1000)}, false, {}},
      {"charged at 0", TipoPago::Total, {Mov(ccDebito, 0)}, false, 10},
      {"half on time and half 20 days late",
       TipoPago::Parcial,
       {Mov(ccDebito, 1000), Mov(ccParcial, 500, 20260408), Mov(ccParcial, 500, 20260428)},
       true,
       (9 + 5.9) / 2},
      {"a part, and a discount 20 days late",
       TipoPago::Parcial,
       {Mov(ccDebito, 1000), Mov(ccParcial, 500, 20260408), Mov(ccDescto, 500, 20260428)},
       true,
       (9 + 5.9) / 2},
      {"settled after a part",
       TipoPago::Total,
       {Mov(ccDebito, 1000), Mov(ccParcial, 400, 20260408), Mov(ccSaldo, 600, 20260428)},
       true,
       0.4 * 9 + 0.6 * 5.9},
      {"settled by its balance alone", TipoPago::Total, {Mov(ccDebito, 1000), Mov(ccSaldo, 1000, 20260330)}, true, 10},
      {"paid in part, without a due date", TipoPago::Parcial, {Mov(ccDebito, 1000), Mov(ccParcial, 400)}, false, {}},
      {"owed", TipoPago::Impaga, {Mov(ccDebito, 1000)}, false, 0},
      {"owed past a promise", TipoPago::Vencida, {Mov(ccDebito, 1000)}, false, 0},
      {"postponed", TipoPago::Pospuesta, {Mov(ccDebito, 1000)}, true, {}},
      {"not charged", TipoPago::Baja, {}, true, {}},
  };
  const std::optional<Cortes> cortes = CortesDe(kMiercoles);
  for (const CasoDePuntaje& caso : casos) {
    const std::optional<double> puntaje = Puntaje(caso.pago, caso.movimientos, caso.conCortes ? cortes : std::nullopt);
    if (caso.puntaje)
      EXPECT_THAT(puntaje, Optional(DoubleNear(*caso.puntaje, 1e-9))) << caso.caso;
    else
      EXPECT_EQ(puntaje, std::nullopt) << caso.caso;
  }
}

const std::string kRaya(136, '-');
const std::string kSubrayado = "\x1b-\x01";
const std::string kFinSubrayado = std::string("\x1b-") + '\0';

// The family (or blanks), level, number and name, the cells of fees 1 to 3 and the average.
std::string Renglon(const std::string& familia, int nivel, int legajo, const std::string& nombre,
                    const std::string& celdas, const std::string& promedio) {
  return Junta({Der(familia, 4), Der(std::to_string(nivel), 3), Der(std::to_string(legajo), 5), " ",
                Izq(nombre, 31 + 6), celdas, Blancos(6 * 8), Der(promedio, 7)});
}

// Fee 1 is due on Wednesday 8 April, fee 2 on Saturday 11 April, and fee 3 has no due date.
// Ana paid fee 1 a day late (8,75), paid half of fee 2 on Monday 13 (8,67) and half on Thursday 16 (7,8), and fee 3 in
// full. Beto paid fee 1 three weeks early (11), and fee 2 was charged at 0. Carla's family promised fee 1 for tomorrow.
// Dario owes fee 1, settled fee 2 by its balance two days early (10), and fee 3 was promised for yesterday.
class CalificaPagos : public testing::Test {
 protected:
  CalificaPagos() {
    escuela.Puebla();
    escuela.FijaVencimientos(Cuota(1, 2026), {{kMiercoles, 0}});
    escuela.FijaVencimientos(Cuota(2, 2026), {{kSabado, 0}});
    for (const DocTipo alumno : {kAna, kDario}) {
      escuela.Debita(alumno, Cuota(1, 2026), 700);
      escuela.Debita(alumno, Cuota(2, 2026), 700);
      escuela.Debita(alumno, Cuota(3, 2026), 700);
    }
    escuela.Paga(kAna, Cuota(1, 2026), 700, 20260409);
    escuela.Movimiento(kAna, ccParcial, Cuota(2, 2026), 350, 20260413);
    escuela.Movimiento(kAna, ccParcial, Cuota(2, 2026), 350, 20260416);
    escuela.Paga(kAna, Cuota(3, 2026), 700, 20260310);
    escuela.Debita(kBeto, Cuota(1, 2026), 800);
    escuela.Paga(kBeto, Cuota(1, 2026), 800, 20260318);
    escuela.Debita(kBeto, Cuota(2, 2026), 0);
    escuela.Debita(kCarla, Cuota(1, 2026), 900);
    escuela.Movimiento(kDario, ccSaldo, Cuota(2, 2026), 700, 20260409);
    Exige(Prome.Graba({2, kCarla, Cuota(1, 2026), 20260317}));
    Exige(Prome.Graba({3, kDario, Cuota(3, 2026), 20260315}));
  }

  static void Exige(bool hecho) { ASSERT_TRUE(hecho); }

  std::vector<std::string> Impreso(const std::string& teclas) {
    Puesto puesto(escuela);
    puesto.Menu(1755).Escribe(teclas).Tecla(CSave).Escribe("1");
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.Trabajos().empty() ? std::vector<std::string>{} : puesto.LineasImpresas();
  }

  static std::vector<std::string> Hoja(std::vector<std::string> renglones) {
    std::vector<std::string> lineas = {
        "\x1bP\x0f"
        "INFORME DE CALIFICACION DE PAGOS  --  " +
            Izq("COLEGIO DE PRUEBA", 31) + "16/03/26 - Hoja Nro.: 1",
        kRaya,
        Blancos(60) + "Listado General",
        kRaya,
        "Flia/Niv/Leg. Apellido y Nombre      Cuotas:    0     1     2     3     4     5     6     7     8     9    10"
        "    11  Prom.",
        kRaya};
    lineas.insert(lineas.end(), renglones.begin(), renglones.end());
    lineas.push_back("\x12\f");
    return lineas;
  }

  Escuela escuela;
};

TEST_F(CalificaPagos, EveryStudentWithHisDebts) {
  EXPECT_THAT(
      Impreso("1/26\r3/26\r\r\r "),
      ElementsAreArray(Hoja({
          // (8,8 + 8,2) / 2; fee 3 has no due date to rate it by.
          Renglon("1", 2, 15, "ALVAREZ ANA", "   8,8" + kSubrayado + "   8,2" + kFinSubrayado + Blancos(6), "8,50"),
          Renglon("", 1, 7, "ALVAREZ BETO", "  10+   10,0" + Blancos(6), "10,50"),
          Renglon("2", 3, 3, "CASTRO CARLA", "   X  " + Blancos(12), "0,00"),
          Renglon("3", 2, 20, "DIAZ DARIO", "   0,0  10,0   0,0", "3,33"),
      })));
}

TEST_F(CalificaPagos, WithoutDebtorsOneFeeOwedLeavesTheStudentOut) {
  EXPECT_THAT(Impreso("1/26\r3/26\r"), ElementsAreArray(Hoja({
                                           Renglon("1", 1, 7, "ALVAREZ BETO", "  10+   10,0" + Blancos(6), "10,50"),
                                           Renglon("2", 3, 3, "CASTRO CARLA", "   X  " + Blancos(12), "0,00"),
                                       })));
}

TEST_F(CalificaPagos, FeesOfTwoSchoolYearsAreRefused) {
  Puesto puesto(escuela);
  puesto.Menu(1755).Escribe("1/26\r1/27\r").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Las Cuotas deben corresponder al mismo Ciclo Lectivo."));
  puesto.Tecla(CEsc).Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
