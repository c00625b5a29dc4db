/*
 * Checks the list of families with promised payments (menu 136). The fixture builds debts,
 * payments and promises in the CC and Prome tables and a notes file for family 3, and the tests
 * vary the family range, the dates and whether notes are wanted. Promised fees head a family's
 * list, followed by those unpaid or paid in part.
 */
#include "tables/students/promesas.h"

#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/fees/cuenta_corriente.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

const std::string kSeparador = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ";

class ListaDePromesas : public testing::Test {
 protected:
  ListaDePromesas() {
    escuela.Puebla();
    // Fee 0 is written straight into the account with date 0; it is expected as 0/26 and unpaid.
    CC.Graba({.Doc = kAna, .Flia = 1, .Fecha = 0, .Codigo = ccDebito, .Cuota = Cuota(0, 2026), .Importe = 500});
    for (const int nro : {3, 4}) escuela.Debita(kAna, Cuota(nro, 2026), 1000);
    for (const int nro : {3, 4, 5}) escuela.Debita(kBeto, Cuota(nro, 2026), 1000);
    escuela.Paga(kBeto, Cuota(3, 2026), 1000);
    // Paying 400 of 1000 leaves fee 4 as "Parcial", while fee 3, paid in full above, drops out.
    escuela.Movimiento(kBeto, ccParcial, Cuota(4, 2026), 400);
    Prome.Graba({1, kAna, Cuota(3, 2026), 20260320});
    // Falls on 1 May, after the March range, so this fee is left out altogether instead of being
    // shown as unpaid.
    Prome.Graba({1, kBeto, Cuota(5, 2026), 20260501});
    escuela.Debita(kCarla, Cuota(3, 2026), 1000);
    Prome.Graba({2, kCarla, Cuota(3, 2026), 20260415});
    escuela.Debita(kDario, Cuota(3, 2026), 1000);
    // Family 3 has a debt and notes but no promise. The empty line in the middle is expected in
    // print as a single blank.
    escuela.Escribe("FLIAOBS/3", "LLAMAR A LA TARDE\r\n\r\nDEBE BOLETA\r\n");
  }

  Escuela escuela;
};

TEST_F(ListaDePromesas, PromisedFeesOfTheRangeComeFirstAndPaidOrLaterOnesAreLeftOut) {
  Puesto puesto(escuela);
  puesto.Menu(136).Escribe("1\r3\r010326\r310326\rN").Tecla(CSave).Escribe("1");
  // Family 2's only promise falls after the range; family 3 promised nothing.
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(" Flia. : [   1]", " Padre : ALVAREZ JUAN, MITRE 1.", " Madre : ALVAREZ MARIA.", kSeparador,
                          "  2    15  ALVAREZ ANA                      3/26  20/03/26 Pospuesta  ",
                          "  2    15  ALVAREZ ANA                      0/26           Impaga     ",
                          "  2    15  ALVAREZ ANA                      4/26           Impaga     ",
                          "  1     7  ALVAREZ BETO                     4/26           Parcial    ", "\f"));
}

TEST_F(ListaDePromesas, AFamilyWithOnlyNotesIsListedWithThemAndEndsItsPage) {
  Puesto puesto(escuela);
  // Both dates are left empty, so Carla's promise for 15 April is now taken in. The S asks for
  // notes, and that brings in family 3, which has no promise.
  puesto.Menu(136).Escribe("2\r3\r\r\rS").Tecla(CSave).Escribe("1");
  // The length is given because the text holds a zero byte: 6 bytes of opening codes with the
  // newline, 17 of text, 5 of closing codes and a newline make 29. Family 2 has no notes and still
  // gets this heading.
  const std::string titulo = std::string(
      "\n\x1b"
      "E\x1b-\x01 Observaciones : \x1b-\0\x1b"
      "F\n",
      29);
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(" Flia. : [   2]", " Padre : CASTRO JUAN, MITRE 2.", " Madre : CASTRO MARIA.", kSeparador,
                          "  3     3  CASTRO CARLA                     3/26  15/04/26 Pospuesta  ", titulo,
                          "\f" + kSeparador, " Flia. : [   3]", " Padre : DIAZ JUAN, MITRE 3.", " Madre : DIAZ MARIA.",
                          kSeparador, "  2    20  DIAZ DARIO                       3/26           Impaga     ", titulo,
                          "LLAMAR A LA TARDE", " ", "DEBE BOLETA", "\f"));
}

TEST_F(ListaDePromesas, AnInvertedRangePrintsOnlyTheClosingFormFeed) {
  Puesto puesto(escuela);
  puesto.Menu(136).Escribe("3\r1").Tecla(CSave).Escribe("1");
  // From 3 down to 1 there is no family to visit, yet the job is still sent and closed.
  EXPECT_EQ(puesto.Impreso(), "\f");
}

}  // namespace
}  // namespace tizaro
