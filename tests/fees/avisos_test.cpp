/*
 * Checks which entries a student's fee notice carries and with what amounts. A parameterized
 * fixture builds a small school with prices, due dates and debts. Each case then alters that
 * school or the notice's parameters before ItemsDeAlumno is called. The resulting items are turned
 * into rows of whole cents and compared, in order, with the rows the case expects.
 */
#include "fees/notices/avisos.h"

#include <gmock/gmock.h>

#include <functional>

#include "support/escuela.h"
#include "tables/students/promesas.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAreArray;

const Cuota kEnero(1, 2026);
const Cuota kFebrero(2, 2026);
const Cuota kMarzo(3, 2026);
const Cuota kAbril(4, 2026);
const Cuota kMayo(5, 2026);
const Cuota kJunio(6, 2026);
// Arrears are counted up to this date and not up to today: from 10 February to 20 March is 38
// days, while today, 16 March, would give 34.
constexpr Fecha kVenceElAviso = 20260320;

// What an entry shows, amounts in cents.
struct Renglon {
  // In the expected rows, 0 is a fee being announced, 1 an owed fee being claimed, and 2 a fee
  // postponed by a promise.
  int codigo;
  Cuota cuota;
  long importe;
  // What the update adds to the amount, not the updated amount itself: 6000 brought to 7200 shows
  // 120000 here.
  long actual;
  // Holds two things with opposite effects on the total. In an announced fee it is the discount,
  // written as a positive number and subtracted (1000000 - 50000 = 950000); in an owed one it is
  // the arrears, which are added (1000000 + 38000 = 1038000).
  long mora;
  long total;
  // Day, month and two-digit year; a fee without a due date shows the slashes between blanks, and
  // a postponed one shows the date promised.
  std::string vence;
  bool operator==(const Renglon&) const = default;
  // Lets a failed comparison print the row's values instead of its raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const Renglon& r) {
    return os << r.codigo << " " << r.cuota.Nro() << " " << r.importe << " " << r.actual << " " << r.mora << " "
              << r.total << " " << r.vence;
  }
};

// Rounds instead of truncating, so that a double a hair under its cent still compares equal. The
// sign is kept: a credit of 4000 becomes -400000.
long Centavos(double importe) { return std::lround(importe * 100); }

Renglon RenglonDe(const ItemDeAviso& item) {
  // The values go in by position and four neighbours are of the same type, so swapping two would
  // compile; keep the order of Renglon's fields.
  return {item.Codigo,          item.Cuota,   Centavos(item.Importe), Centavos(item.Actual), Centavos(item.RecxMora),
          Centavos(item.Total), item.FVto_Str};
}

struct Caso {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* nombre;
  // Runs after the fixture's constructor, so what it sets replaces the common setup.
  std::function<void(Escuela&, ParametrosDeAviso&)> prepara;
  DocTipo alumno;
  // The order counts, and an empty list means that no entry may come out.
  std::vector<Renglon> renglones;
};

// March is announced: 10000, due on 20 March, with 500 off for paying on time in Ana's code. February, due on 10
// February, is owed in full by Ana and 6000 of it by Beto; April would charge 12000 and is due on 10 April. Today is 16
// March.
class Entradas : public testing::TestWithParam<Caso> {
 protected:
  Entradas() {
    escuela.Puebla();
    for (const int nivel : {1, 2}) {
      // The second amount, 500, is a separate item that lowers a fee when the student's code has a
      // discount letter in second place.
      escuela.FijaArancel(kFebrero, nivel, {10000, 500});
      escuela.FijaArancel(kMarzo, nivel, {10000, 500});
      escuela.FijaArancel(kAbril, nivel, {12000, 500});
      escuela.FijaArancel(kMayo, nivel, {11000, 500});
    }
    escuela.FijaVencimientos(kEnero, {{20260110, 0}});
    escuela.FijaVencimientos(kFebrero, {{20260210, 0}});
    escuela.FijaVencimientos(kMarzo, {{20260320, 0}});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}});
    escuela.FijaVencimientos(kMayo, {{20260210, 0}});
    // P charges the first item and D takes off the second, which makes March 10000 - 500 = 9500
    // for Ana. Beto's code is left as it was, so he pays the full 10000.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[kMarzo.Nro()] = "PD"; });
    for (const DocTipo alumno : {kAna, kBeto}) {
      escuela.Debita(alumno, kFebrero, 10000);
      escuela.Debita(alumno, kMarzo, 10000);
    }
    escuela.Paga(kBeto, kFebrero, 4000);
    parametros.ARCuota = {{kMarzo, kMarzo}};
    // January lies in the range of owed fees but nobody is charged for it here, so it gives no
    // entry until a case debits it.
    parametros.DRCuota = {{kEnero, kFebrero}};
    // Has no effect until a case sets Actual to 'S'.
    parametros.AValor = kAbril;
  }

  Escuela escuela;
  ParametrosDeAviso parametros;
};

TEST_P(Entradas, ChoiceAndAmounts) {
  // Must come before the student is looked up: the record read below would not show a level, code
  // or leaving date changed afterwards.
  GetParam().prepara(escuela, parametros);
  Tarifario tarifario;
  const TAlumno alumno = Alumno.Busca(GetParam().alumno, {Al_Completo, Ciclo_Actual}).value();
  std::vector<Renglon> renglones;
  for (const ItemDeAviso& item : ItemsDeAlumno(tarifario, alumno, parametros, kVenceElAviso, kHoyDePrueba))
    renglones.push_back(RenglonDe(item));
  EXPECT_THAT(renglones, ElementsAreArray(GetParam().renglones));
}

void Reclama(Escuela&, ParametrosDeAviso& p) { p.Reclama = 'S'; }

INSTANTIATE_TEST_SUITE_P(
    Avisos, Entradas,
    testing::Values(
        Caso{"OnTimeDiscount",
             [](Escuela&, ParametrosDeAviso&) {},
             kAna,
             {{0, kMarzo, 1000000, 0, 50000, 950000, "20/03/26"}}},
        Caso{"NoDiscountInTheCode",
             [](Escuela&, ParametrosDeAviso&) {},
             kBeto,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "20/03/26"}}},
        Caso{"NoDiscountWithoutAFirstDueDate",
             [](Escuela& e, ParametrosDeAviso&) { e.FijaVencimientos(kMarzo, {}); },
             kAna,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "  /  /  "}}},
        // Ana left and has no level this year; her code would still take the discount.
        Caso{"NoDiscountForAStudentWithoutLevelInTheFeesYear",
             [](Escuela& e, ParametrosDeAviso&) {
               e.Cambia(kAna, [](TAlumno& ana) {
                 ana.Info(Ciclo_Actual).Nivel = 0;
                 // The leaving date is what keeps March on the notice; with level 0 alone, as in
                 // the next case, nothing is listed.
                 ana.FEgreso = 20260301;
               });
             },
             kAna,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "20/03/26"}}},
        Caso{"NothingForAStudentWithoutLevelWhoHasNotLeft",
             [](Escuela& e, ParametrosDeAviso&) {
               e.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Nivel = 0; });
             },
             kAna,
             {}},
        Caso{"OwedNotClaimedUnlessAsked",
             [](Escuela&, ParametrosDeAviso&) {},
             kBeto,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "20/03/26"}}},
        Caso{"OwedAsItStands",
             Reclama,
             kBeto,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "20/03/26"}, {1, kFebrero, 600000, 0, 0, 600000, "10/02/26"}}},
        // 60 % of April's 12000 is 7200.
        Caso{"OwedUpdatedToTheLaterValue",
             [](Escuela&, ParametrosDeAviso& p) {
               p.Reclama = 'S';
               // Beto still owes 6000 of 10000, so the update adds 7200 - 6000 = 1200.
               p.Actual = 'S';
             },
             kBeto,
             {{0, kMarzo, 1000000, 0, 0, 1000000, "20/03/26"}, {1, kFebrero, 600000, 120000, 0, 720000, "10/02/26"}}},
        // May is due on February's date: the update applies all the same.
        Caso{"UpdatedToAValueDueTheSameDay",
             [](Escuela&, ParametrosDeAviso& p) {
               p.Reclama = 'S';
               p.Actual = 'S';
               p.AValor = kMayo;
               // Empties the range of announced fees, leaving just the owed ones to compare.
               p.ARCuota = {};
             },
             kAna,
             {{1, kFebrero, 1000000, 100000, 0, 1100000, "10/02/26"}}},
        // January was due before February: no update, and arrears from February's own date, 38 days at 0.1 %.
        Caso{"NoUpdateToAnEarlierValue",
             [](Escuela&, ParametrosDeAviso& p) {
               p.Reclama = 'S';
               p.Actual = 'S';
               p.Recargo = 'S';
               // A percentage per day: 10000 * 0.1 / 100 * 38 days = 380, the 38000 cents
               // expected.
               p.IntDiario = 0.1;
               p.AValor = kEnero;
               p.ARCuota = {};
             },
             kAna,
             {{1, kFebrero, 1000000, 0, 38000, 1038000, "10/02/26"}}},
        // Updated to April, whose due date is after the notice's: no arrears.
        Caso{"NoArrearsBeforeTheValuesDueDate",
             [](Escuela&, ParametrosDeAviso& p) {
               p.Reclama = 'S';
               p.Actual = 'S';
               p.Recargo = 'S';
               // Counted from February's own date this rate would add 380; the update to April
               // moves the start to 10 April, past the notice's 20 March.
               p.IntDiario = 0.1;
               p.ARCuota = {};
             },
             kAna,
             {{1, kFebrero, 1000000, 200000, 0, 1200000, "10/02/26"}}},
        // Neither January nor June has amounts or due dates: pricing at June would wipe the debt.
        Caso{"NoUpdateToAValueWithoutDueDates",
             [](Escuela& e, ParametrosDeAviso& p) {
               // With January's date gone, neither it nor June has one, and a bare comparison
               // would take the two as due the same day, which elsewhere allows the update.
               e.FijaVencimientos(kEnero, {});
               e.Debita(kAna, kEnero, 3000);
               p.Reclama = 'S';
               p.Actual = 'S';
               p.AValor = kJunio;
               p.ARCuota = {};
             },
             kAna,
             {{1, kEnero, 300000, 0, 0, 300000, "  /  /  "}, {1, kFebrero, 1000000, 0, 0, 1000000, "10/02/26"}}},
        // A credit of 4000 on April, due later than the notice, earns no interest.
        Caso{"NoArrearsOnACreditNotYetDue",
             [](Escuela& e, ParametrosDeAviso& p) {
               e.Debita(kAna, kAbril, 1000);
               e.Paga(kAna, kAbril, 5000);
               p.Reclama = 'S';
               p.Recargo = 'S';
               p.IntDiario = 0.1;
               p.ARCuota = {};
               p.DRCuota = {{kAbril, kAbril}};
             },
             kAna,
             {{1, kAbril, -400000, 0, 0, -400000, "10/04/26"}}},
        // March lies in both ranges: it is announced, and not claimed again as owed.
        Caso{"AnnouncedFeeNotClaimedTwice",
             [](Escuela&, ParametrosDeAviso& p) {
               p.Reclama = 'S';
               p.DRCuota = {{kFebrero, kMarzo}};
             },
             kAna,
             {{0, kMarzo, 1000000, 0, 50000, 950000, "20/03/26"}, {1, kFebrero, 1000000, 0, 0, 1000000, "10/02/26"}}},
        Caso{"PostponedByAPromise",
             [](Escuela&, ParametrosDeAviso& p) {
               // The promised date replaces the due date, and March loses the 500 discount that
               // Ana's code would give it.
               Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kMarzo, .Fecha = 20260325});
               Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kFebrero, .Fecha = 20260401});
               p.Reclama = 'S';
             },
             kAna,
             {{2, kMarzo, 1000000, 0, 0, 1000000, "25/03/26"}, {2, kFebrero, 1000000, 0, 0, 1000000, "01/04/26"}}},
        Caso{"PostponedLeftOutWhenNotAsked",
             [](Escuela&, ParametrosDeAviso& p) {
               Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kMarzo, .Fecha = 20260325});
               // Drops the postponed March altogether; it does not go back to being announced as
               // an ordinary fee.
               p.C_Posp = 'N';
             },
             kAna,
             {}},
        // 4000 + 5999.60 leave 0.40, nothing in whole pesos.
        Caso{"BalanceThatRoundsToNothing",
             [](Escuela& e, ParametrosDeAviso& p) {
               e.Movimiento(kBeto, ccParcial, kFebrero, 5999.60);
               // With two decimals the 0.40 left would still be a debt to claim.
               RConfig.Decimales = 0;
               p.Reclama = 'S';
               p.ARCuota = {};
             },
             kBeto,
             {}}),
    [](const testing::TestParamInfo<Caso>& caso) { return caso.param.nombre; });

}  // namespace
}  // namespace tizaro
