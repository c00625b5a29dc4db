/*
 * Checks two printed books of payments: command 1723 lists those taken at one place of payment,
 * and command 1719 those of one family wherever they were paid. Both run over a range of dates
 * typed as day, month and year, close each date with its subtotal and end with a total. The tests
 * share the fixture's payments and compare the lines after the six of the heading, or the screen
 * when only totals are asked for.
 */
#include "fees/cashier/libro_de_pagos.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/alumnos.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Blancos(int cuantos) { return std::string(cuantos, ' '); }

const std::string kPuntos = "  ..............";
// Level in 2 columns, student number in 5, a space and the name filled to 30: ALVAREZ ANA takes
// 11, hence 19 blanks.
const std::string kDeAna = " 2   15 ALVAREZ ANA" + Blancos(19);
const std::string kDeBeto = " 1    7 ALVAREZ BETO" + Blancos(18);

// Receipts 1 to 6 at the desk; the 5th of three months, and one payment on the 6th of March.
class LibroDePagos : public testing::Test {
 protected:
  LibroDePagos() {
    escuela.Puebla();
    escuela.Paga(kAna, Cuota(1, 2026), 1000, 20260305);
    escuela.Paga(kAna, Cuota(2, 2026), 2000, 20260305);
    escuela.Paga(kAna, Cuota(3, 2026), 3000, 20260305);
    escuela.Paga(kBeto, Cuota(3, 2026), 4000, 20260306);
    escuela.Paga(kAna, Cuota(4, 2026), 500, 20260405);
    escuela.Paga(kAna, Cuota(5, 2026), 700, 20260505);
    // Neither a discount nor a payment at the bank belongs in the desk's book.
    escuela.Movimiento(kAna, ccDescto, Cuota(1, 2026), 50, 20260305);
    // The helper records a payment at the desk, so the row is deleted as it was stored and written
    // again with the bank as its place. It keeps receipt 7, the next after the six above.
    RCCTipo banco = escuela.Movimiento(kBeto, ccPago, Cuota(4, 2026), 9999, 20260305);
    CC.Borra(banco);
    banco.LPago = lpBanco;
    CC.Graba(banco);
  }

  Escuela escuela;
};

TEST_F(LibroDePagos, TheDesksPaymentsByDay) {
  Puesto puesto(escuela);
  puesto.Menu(1723).Escribe("2\r010326\r310526\rL").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  // The day and the subtotal show once per date: 1000 + 2000 + 3000 = 6000 on the last line of 5
  // March. The 5th of April and the 5th of May still stand apart, so the whole date is compared
  // and not the day alone.
  EXPECT_THAT(filas, ElementsAre(" 5" + kDeAna + "     1  7 1/26    1.000,00" + Blancos(14) + kPuntos,
                                 "  " + kDeAna + "     2  7 2/26    2.000,00" + Blancos(14) + kPuntos,
                                 "  " + kDeAna + "     3  7 3/26    3.000,00      6.000,00" + kPuntos,
                                 " 6" + kDeBeto + "     4  7 3/26    4.000,00      4.000,00" + kPuntos,
                                 " 5" + kDeAna + "     5  7 4/26      500,00        500,00" + kPuntos,
                                 " 5" + kDeAna + "     6  7 5/26      700,00        700,00" + kPuntos,
                                 std::string(96, '-'), " T O T A L " + Blancos(55) + "     11.200,00", "\f"));
  EXPECT_THAT(lineas[0], HasSubstr("LIBRO DE COBRANZAS  --  COLEGIO DE PRUEBA"));
  EXPECT_THAT(lineas[0], HasSubstr("16/03/26  -  Hoja Nro.: 1"));
  EXPECT_EQ(lineas[2], " Lugar de Pago : Caja    --    Desde el 01/03/26 hasta el 31/05/26");
}

// Beto has since left the school's files: his payment is still listed and added, without his name.
TEST_F(LibroDePagos, APaymentOfAStudentWhoIsGone) {
  ASSERT_TRUE(Alumno.Borra(Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual}).value()));
  Puesto puesto(escuela);
  puesto.Menu(1723).Escribe("2\r060326\r060326\rL").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  // Level and number fall to 0 and the name to 30 blanks, but the 4000 still counts in both sums.
  EXPECT_THAT(filas, ElementsAre(" 6 0    0 " + Blancos(30) + "     4  7 3/26    4.000,00      4.000,00" + kPuntos,
                                 std::string(96, '-'), " T O T A L " + Blancos(55) + "      4.000,00", "\f"));
}

TEST_F(LibroDePagos, ARangeWithoutPayments) {
  Puesto puesto(escuela);
  puesto.Menu(1723).Escribe("2\r010626\r300626\rL").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  // With nothing found, the closing subtotal is printed all the same, as 0,00 without a student
  // before it.
  EXPECT_THAT(filas, ElementsAre("          0,00" + kPuntos, std::string(96, '-'),
                                 " T O T A L " + Blancos(55) + "          0,00", "\f"));
}

TEST_F(LibroDePagos, TotalsOnTheScreenOnly) {
  Puesto puesto(escuela);
  // Place 1 is the bank, so the total is receipt 7 alone; the 10.000 paid at the desk in March
  // stays out.
  puesto.Menu(1723).Escribe("1\r010326\r310326\rT").Tecla(CSave);
  // The window opens at column 4 of row 9; the total follows its label in 14 columns.
  EXPECT_EQ(puesto.Texto({4 + 2, 9 + 9}, 21 + 14), " Total del Período : " + Der("9.999,00", 14));
  EXPECT_EQ(puesto.Beeps(), 3);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST_F(LibroDePagos, OneFamilysPaymentsByDate) {
  Puesto puesto(escuela);
  puesto.Menu(1719).Escribe("1\r010326\r310326").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_EQ(lineas[2], " Nro. Familia:    1   --   Desde el 01/03/26 hasta el 31/03/26");
  const std::vector<std::string> filas(lineas.begin() + 6, lineas.end());
  // No place is asked for, so the bank's 9999 joins Ana's 6000 to make 15.999 on 5 March. Receipt
  // 7 comes before receipt 4 because the date decides the order. The discount of 50 is left out
  // here too.
  EXPECT_THAT(filas, ElementsAre("05/03/26" + kDeAna + "0000-00000001  7 1/26    1.000,00" + Blancos(14),
                                 "        " + kDeAna + "0000-00000002  7 2/26    2.000,00" + Blancos(14),
                                 "        " + kDeAna + "0000-00000003  7 3/26    3.000,00" + Blancos(14),
                                 "        " + kDeBeto + "0000-00000007  7 4/26    9.999,00     15.999,00",
                                 "06/03/26" + kDeBeto + "0000-00000004  7 3/26    4.000,00      4.000,00",
                                 std::string(96, '-'), " T O T A L " + Blancos(68) + "     19.999,00", "\f"));
}

}  // namespace
}  // namespace tizaro
