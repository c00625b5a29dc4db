/*
 * Checks how CalculaCuota turns a fee's prices, balance and payment terms into the amount due, the
 * account movements to post and the lines of the receipt. Param and Datos give a plain fee of
 * 10000 paid before its due date, and each case changes only what it is about before the
 * calculation runs. The table covers the results in full, while the single tests after it look at
 * the balance limit, the amount before discounts, the balance left by the on-time discount and
 * when the cashier is asked about a late one.
 */
#include "fees/cashier/importe_a_cobrar.h"

#include <gmock/gmock.h>

#include <functional>

namespace tizaro {
namespace {

using testing::ElementsAreArray;

constexpr Fecha kHoy = 20260316;
const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);

// The two fields of a movement that differ between cases; its fee and date are the same in all of
// them and are checked in the loop. The amounts are compared exactly, without the small tolerance
// that EXPECT_DOUBLE_EQ gives the total.
struct Movimiento {
  int codigo;
  double importe;
  bool operator==(const Movimiento&) const = default;
};

struct Caso {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* nombre;
  std::function<void(RParamTipo&, DatosDeCobro&)> prepara;
  double total;
  std::vector<Movimiento> movimientos;
  std::vector<std::string> lineasAgregadas = {};  // after the fee's item
};

// A fee of one item of 10000, with a fixed on-time discount of 500 that only "D" billing codes take.
DatosDeCobro Datos() {
  DatosDeCobro datos{.codigo = "P", .saldo = 10000, .hoy = kHoy};
  datos.original.Arancel[1] = 10000;
  datos.original.Arancel[2] = 500;
  datos.original.Materia[1] = "CUOTA";
  datos.original.Materia[2] = "BONIF.";
  // Copied once the prices are filled in, so there is no difference to charge until a case changes
  // one side.
  datos.actual = datos.original;
  // These names head the receipt's lines. The on-time discount needs none here, because its line
  // takes the name of the fee's own item, "BONIF.".
  datos.nombres[ccRecxAct] = "Rec.x Act.";
  datos.nombres[ccRecxMora] = "Interes";
  datos.nombres[ccDescto] = "Descuento";
  datos.nombres[ccDtoxIncobrable] = "Incobrable";
  datos.nombres[ccDtoxAnulacion] = "Anulacion";
  return datos;
}

// The due date is four days after kHoy, so a "D" code earns its discount unless the case moves the
// date back. The three fees are equal, which means that no update to a later value is asked for.
RParamTipo Param() { return {.Cuota = kMarzo, .ValorOrig = kMarzo, .ValorCuota = kMarzo, .FVto = 20260320}; }

class Cobros : public testing::TestWithParam<Caso> {};

TEST_P(Cobros, TheAmountDueAndItsMovements) {
  RParamTipo param = Param();
  DatosDeCobro datos = Datos();
  // Works on this test's own copies, so no case sees the changes of another.
  GetParam().prepara(param, datos);
  const Cobro cobro = CalculaCuota(param, datos);
  EXPECT_FALSE(cobro.excedeSaldo);
  EXPECT_DOUBLE_EQ(cobro.Total(), GetParam().total);
  std::vector<Movimiento> movimientos;
  for (const RCCTipo& movimiento : cobro.movimientos) {
    movimientos.push_back({movimiento.Codigo, movimiento.Importe});
    EXPECT_EQ(movimiento.Cuota, kMarzo);
    EXPECT_EQ(movimiento.Fecha, kHoy);
  }
  // The order counts too: update, then arrears, then discount, as each is worked out on the result
  // of the one before.
  EXPECT_THAT(movimientos, ElementsAreArray(GetParam().movimientos));
  std::vector<std::string> agregadas;
  for (size_t linea = 1; linea < cobro.liquidada.LiqVec.size(); ++linea)
    agregadas.push_back(cobro.liquidada.LiqVec[linea].Concepto + "|" + cobro.liquidada.LiqVec[linea].Importe);
  EXPECT_THAT(agregadas, ElementsAreArray(GetParam().lineasAgregadas));
}

INSTANTIATE_TEST_SUITE_P(
    ImporteACobrar, Cobros,
    testing::Values(Caso{"TheWholeFee", [](RParamTipo&, DatosDeCobro&) {}, 10000, {}},
                    Caso{"OnTimeDiscount",
                         [](RParamTipo&, DatosDeCobro& d) { d.codigo = "PD"; },
                         9500,
                         {{ccDtoxTerm, 500}},
                         {"BONIF.|   -500,00"}},
                    Caso{"LateDiscountRefused",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           d.codigo = "PD";
                           // Six days before kHoy, so the discount is lost and the whole 10000 is
                           // due.
                           p.FVto = 20260310;
                         },
                         10000,
                         {}},
                    Caso{"LateDiscountGranted",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           d.codigo = "PD";
                           p.FVto = 20260310;
                           // Same late date as in the case above; this flag alone brings the 500
                           // back.
                           d.descuentoFueraDeTermino = true;
                         },
                         9500,
                         {{ccDtoxTerm, 500}},
                         {"BONIF.|   -500,00"}},
                    // 40 % of 10001 is 4000.40, three cents more than what is left.
                    Caso{"BalancePaymentRoundsToTheBalance",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           d.original.Arancel[1] = 10001;
                           d.saldo = 4000.37;
                           // Marks the payment as one of the balance, so the three cents over it
                           // are taken off instead of being refused. The adjustment appears on the
                           // receipt but posts no movement.
                           d.pagoSaldo = true;
                           p.Porc_Pago = 40;
                         },
                         4000.37,
                         {},
                         {"Ajuste x Redondeo|     -0,03"}},
                    Caso{"UpdateToALaterValue",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           p.ValorCuota = kAbril;
                           d.actual.Arancel[1] = 11000;
                         },
                         11000,
                         {{ccRecxAct, 1000}},
                         {"Rec.x Act.  3/26|  1.000,00"}},
                    Caso{"UpdateOfHalfTheFee",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           p.ValorCuota = kAbril;
                           // The percentage applies to the update as well as to the fee: half of
                           // 10000 plus half of the 1000 of difference makes 5500.
                           p.Porc_Pago = 50;
                           d.actual.Arancel[1] = 11000;
                         },
                         5500,
                         {{ccRecxAct, 500}},
                         {"Rec.x Act.  3/26|    500,00"}},
                    Caso{
                        "UpdateToTheSameValue", [](RParamTipo& p, DatosDeCobro&) { p.ValorCuota = kAbril; }, 10000, {}},
                    Caso{"Arrears",
                         [](RParamTipo& p, DatosDeCobro&) {
                           p.DMora = 15;
                           // The rate is a percentage per day on the amount: 10000 x 0.1 % x 15 =
                           // 150. With either the days or the rate missing there is no arrears
                           // movement, as the next case shows for the rate.
                           p.Interes = 0.1;
                         },
                         10150,
                         {{ccRecxMora, 150}},
                         {"Interes  3/26|    150,00"}},
                    Caso{"NoRateNoArrears", [](RParamTipo& p, DatosDeCobro&) { p.DMora = 15; }, 10000, {}},
                    Caso{"Cancellation",
                         [](RParamTipo& p, DatosDeCobro&) { p.TipoDto = dtAnulacion; },
                         0,
                         {{ccDtoxAnulacion, 10000}},
                         {"Anulacion|-10.000,00"}},
                    // 11000 with the update, 165 of 15 days at 0.1 % on it, and 10 % of the 11165.
                    Caso{"DiscountOnTheUpdatedTotal",
                         [](RParamTipo& p, DatosDeCobro& d) {
                           p.ValorCuota = kAbril;
                           d.actual.Arancel[1] = 11000;
                           p.DMora = 15;
                           p.Interes = 0.1;
                           p.Descuento = 10;
                         },
                         10048.50,
                         {{ccRecxAct, 1000}, {ccRecxMora, 165}, {ccDescto, 1116.50}},
                         {"Rec.x Act.  3/26|  1.000,00", "Interes  3/26|    165,00", "Descuento  10,00%| -1.116,50"}},
                    Caso{"UncollectibleAmount",
                         [](RParamTipo& p, DatosDeCobro&) {
                           p.TipoDto = dtIncobrable;
                           // A fixed amount, where Descuento is a percentage. The type chosen
                           // above decides the code it is posted under.
                           p.ImDto = 500;
                         },
                         9500,
                         {{ccDtoxIncobrable, 500}},
                         {"Incobrable|   -500,00"}}),
    [](const testing::TestParamInfo<Caso>& caso) { return caso.param.nombre; });

// 60 % of 10000 is 6000, over the 4000 still owed. Unlike the three cents of the rounding case,
// this is no payment of the balance, so it is flagged instead of adjusted.
TEST(ImporteACobrar, APercentageOverTheBalanceChargesNothing) {
  RParamTipo param = Param();
  param.Porc_Pago = 60;
  DatosDeCobro datos = Datos();
  datos.saldo = 4000;
  EXPECT_TRUE(CalculaCuota(param, datos).excedeSaldo);
}

// What is charged before any discount decides whether there is anything to collect: a fee priced at nothing is
// refused, even with arrears on it, while a discount that leaves nothing to pay is not.
TEST(ImporteACobrar, NothingIsChargedOnlyBeforeTheDiscounts) {
  // Clears both price lists, as `actual` is copied after `original` is emptied. A case that wants
  // a later price must set it after this call, or the copy would wipe it out.
  const auto aNada = [](DatosDeCobro& d) {
    d.original.Arancel = {};
    d.actual = d.original;
    d.saldo = 0;
  };
  const struct {
    const char* nombre;
    std::function<void(RParamTipo&, DatosDeCobro&)> prepara;
    double bruto;
  } casos[] = {
      {"PricedAtNothing", [&](RParamTipo&, DatosDeCobro& d) { aNada(d); }, 0},
      {"NothingWithArrears",
       [&](RParamTipo& p, DatosDeCobro& d) {
         // Arrears are a share of the amount, so 15 days at 0.1 % on nothing still give 0.
         aNada(d);
         p.DMora = 15;
         p.Interes = 0.1;
       },
       0},
      {"NothingUpdatedToALaterValue",
       [&](RParamTipo& p, DatosDeCobro& d) {
         aNada(d);
         // The update is the whole later price, 11000 - 0, so there is something to collect
         // although the fee was first priced at nothing.
         d.actual.Arancel[1] = 11000;
         p.ValorCuota = kAbril;
       },
       11000},
      {"Cancellation", [](RParamTipo& p, DatosDeCobro&) { p.TipoDto = dtAnulacion; }, 10000},
      {"DiscountOfTheWholeFee", [](RParamTipo& p, DatosDeCobro&) { p.ImDto = 10000; }, 10000},
      {"OnTimeDiscountOfTheWholeFee",
       [](RParamTipo&, DatosDeCobro& d) {
         d.codigo = "PD";
         // The discount equals the price, which leaves 0 to pay, yet the amount before discounts
         // stays at 10000 and the fee is accepted.
         d.original.Arancel[2] = 10000;
       },
       10000},
  };
  for (const auto& caso : casos) {
    RParamTipo param = Param();
    DatosDeCobro datos = Datos();
    caso.prepara(param, datos);
    const Cobro cobro = CalculaCuota(param, datos);
    // One test runs all the rows, so the name tells which of them failed.
    EXPECT_DOUBLE_EQ(cobro.bruto, caso.bruto) << caso.nombre;
    EXPECT_EQ(cobro.SinImporte(), caso.bruto == 0) << caso.nombre;
  }
}

// The balance returned already has the discount off, 10000 - 500 = 9500, the same as the amount
// due in the OnTimeDiscount case. Paying it therefore leaves nothing owed.
TEST(ImporteACobrar, TheOnTimeDiscountLowersTheBalance) {
  DatosDeCobro datos = Datos();
  datos.codigo = "PD";
  EXPECT_DOUBLE_EQ(CalculaCuota(Param(), datos).saldo, 9500);
}

TEST(ImporteACobrar, OnlyADiscountCodeAfterItsDueDateAsks) {
  // Dates are plain yyyymmdd numbers, so taking 1 away gives the day before only because kHoy is
  // not the first of a month. Paying on the due date itself is still on time and asks nothing.
  EXPECT_TRUE(PreguntaDescuento("PD", kHoy, kHoy - 1));
  EXPECT_FALSE(PreguntaDescuento("PD", kHoy, kHoy));
  EXPECT_FALSE(PreguntaDescuento("PP", kHoy, kHoy - 1));
}

}  // namespace
}  // namespace tizaro
