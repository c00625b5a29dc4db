/*
 * Runs a table of cases through ActualizaDeuda, which brings an owed fee up to the value of a
 * later one and charges arrears on it. A case holds the rule, the debt, the charge the callback is
 * to answer with, and the two amounts expected back. One parameterized test body serves the whole
 * table, so a new situation needs only a new row.
 */
#include "fees/calc/actualizacion.h"

#include <gmock/gmock.h>

namespace tizaro {
namespace {

const Cuota kMarzo(3, 2026);
const Cuota kJunio(6, 2026);

struct Caso {
  const char* nombre;
  ReglaDeActualizacion regla;
  CuotaAdeudada cuota;
  // What the callback answers as the later fee's charge; empty stands for a student without
  // prices, whose debt is then not updated.
  std::optional<double> cargo;
  // The increase alone, not the new debt: 11000 charged less 10000 owed gives 1000.
  double actual;
  double mora;
};

// March owes 10000 since 10 March; June, due on 10 June, would charge 11000.
ReglaDeActualizacion Regla(ReglaDeActualizacion regla) {
  // Replaces whatever aValor the caller set, so the case that updates March to itself has to build
  // its rule without this helper.
  regla.aValor = kJunio;
  return regla;
}
// The two due dates matter to arrears: with moraDesdeElValor they run from vencimientoDelValor, so
// 10 to 20 June is 10 days, and 0.1 % a day on 11000 gives 110.
constexpr CuotaAdeudada kDeMarzo{
    .cuota = Cuota(3, 2026), .saldo = 10000, .vencimiento = 20260310, .vencimientoDelValor = 20260610};

class Actualizaciones : public testing::TestWithParam<Caso> {};

TEST_P(Actualizaciones, UpdateAndArrears) {
  const DeudaActualizada deuda = ActualizaDeuda(GetParam().regla, GetParam().cuota, [&] { return GetParam().cargo; });
  EXPECT_DOUBLE_EQ(deuda.actual, GetParam().actual);
  EXPECT_DOUBLE_EQ(deuda.mora, GetParam().mora);
}

// Each row's nombre becomes part of its test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Actualizacion, Actualizaciones,
    testing::Values(
        Caso{"ToALaterValue", Regla({.actualiza = true}), kDeMarzo, 11000, 1000, 0},
        Caso{"NotAsked", Regla({}), kDeMarzo, 11000, 0, 0},
        Caso{"NotToItself", {.actualiza = true, .aValor = kMarzo}, kDeMarzo, 11000, 0, 0},
        Caso{"NotToAnEarlierDueDate",
             Regla({.actualiza = true}),
             {.cuota = kMarzo, .saldo = 10000, .vencimiento = 20260610, .vencimientoDelValor = 20260610},
             11000,
             0,
             0},
        Caso{"ToTheSameDueDateWhenAsked",
             Regla({.actualiza = true, .conIgualVencimiento = true}),
             {.cuota = kMarzo, .saldo = 10000, .vencimiento = 20260610, .vencimientoDelValor = 20260610},
             11000,
             1000,
             0},
        Caso{"NotForAStudentWithoutPrices", Regla({.actualiza = true}), kDeMarzo, std::nullopt, 0, 0},
        // 30 days at 0.1 % a day on the updated 11000.
        Caso{"ArrearsOnTheUpdatedDebt",
             Regla({.actualiza = true, .recargo = true, .intDiario = 0.1, .aFecha = 20260409}), kDeMarzo, 11000, 1000,
             330},
        Caso{
            "ArrearsFromTheValuesDueDate",
            Regla({.actualiza = true, .recargo = true, .intDiario = 0.1, .aFecha = 20260620, .moraDesdeElValor = true}),
            kDeMarzo, 11000, 1000, 110},
        Caso{"NoArrearsBeforeTheDueDate", Regla({.recargo = true, .intDiario = 0.1, .aFecha = 20260301}), kDeMarzo,
             11000, 0, 0},
        // A credit of 500 not yet due: 8 days before it, no interest either way.
        Caso{"NoArrearsOnACreditNotYetDue",
             Regla({.recargo = true, .intDiario = 0.1, .aFecha = 20260302}),
             {.cuota = kMarzo, .saldo = -500, .vencimiento = 20260310},
             11000,
             0,
             0},
        // An empty date of updating, as the family debt summary may be given.
        Caso{"NoArrearsWithoutADateOfUpdating", Regla({.actualiza = true, .recargo = true, .intDiario = 0.1}), kDeMarzo,
             11000, 1000, 0},
        Caso{"NoArrearsWithoutADueDate",
             Regla({.recargo = true, .intDiario = 0.1, .aFecha = 20260409}),
             {.cuota = kMarzo, .saldo = 10000},
             11000,
             0,
             0},
        // 7 days at 0.0333 % on 10000 are 23.31, and 23 without decimals.
        Caso{"ArrearsRounded", Regla({.recargo = true, .intDiario = 0.0333, .aFecha = 20260317, .decimales = 0}),
             kDeMarzo, 11000, 0, 23}),
    [](const testing::TestParamInfo<Caso>& caso) { return caso.param.nombre; });

}  // namespace
}  // namespace tizaro
