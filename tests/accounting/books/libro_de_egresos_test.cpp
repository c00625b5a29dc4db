/*
 * Runs menu option 1724 over stored cash entries and compares the captured printer lines, control
 * codes included, with the expected book. Entries are stored before the workstation opens,
 * keystrokes then fill the form, and the printed lines or the empty job list are read last.
 */
#include <gmock/gmock.h>

#include "libros.h"
#include "tables/accounting/caja.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

class LibroDeEgresos : public Libros {};

TEST_F(LibroDeEgresos, ExpensesComeFirstEachDayAndLargeAmountsInBold) {
  Caja.Graba({1, 20260310, 0, "CUOTA SOCIAL", 'I', 500});
  Caja.Graba({2, 20260310, 0, "LIBRERIA", 'E', 999.99});
  Caja.Graba({3, 20260311, 0, "DONACION", 'I', 2000});
  // Sits exactly on the 1000 typed as the form's third field and prints bold, while 999.99 stays
  // plain: the limit itself counts as large.
  Caja.Graba({4, 20260311, 0, "PINTURA", 'E', 1000});
  Caja.Graba({5, 20260312, 0, "FUERA DEL PERIODO", 'E', 1});
  Puesto puesto(escuela);
  puesto.Menu(1724).Escribe("100326\r110326\r1000").Tecla(CSave).Escribe("1");
  // Each day's balance starts from zero: 500,00 - 999,99 = -499,99, then 2.000,00 - 1.000,00 =
  // 1.000,00.
  const std::string total = "TOTAL del día ......" + Blancos(27);
  // Literals are split after \x1b because a hex escape would take a following E or F as further
  // digits.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(
          "\x1bM\x12LIBRO DE EGRESOS  --  " + Izq("COLEGIO DE PRUEBA", 33) + Blancos(16) + "16/03/26  -  Hoja Nro.:  1",
          Guiones(96), " Desde el 10/03/26 hasta el 11/03/26", Guiones(96),
          "  Fecha   Detalle                                     Debe            Haber           Saldo", Guiones(96),
          " 10/03/26 " + Izq("LIBRERIA", 37) + Blancos(16) + Der("999,99", 16),
          "\x1b"
          "F" +
              Blancos(10) + Izq("CUOTA SOCIAL", 37) + Der("500,00", 16) + Blancos(16),
          "\x1b"
          "F" +
              Guiones(96),
          total + Der("500,00", 16) + Der("999,99", 16) + Der("-499,99", 16), Guiones(96),
          " 11/03/26 \x1b"
          "E" +
              Izq("PINTURA", 37) + Blancos(16) + Der("1.000,00", 16),
          "\x1b"
          "F" +
              Blancos(10) +
              "\x1b"
              "E" +
              Izq("DONACION", 37) + Der("2.000,00", 16) + Blancos(16),
          "\x1b"
          "F" +
              Guiones(96),
          total + Der("2.000,00", 16) + Der("1.000,00", 16) + Der("1.000,00", 16), Guiones(96, '='), "\x1bP\f"));
}

TEST_F(LibroDeEgresos, WithoutAnEndDateNothingIsPrinted) {
  Caja.Graba({1, 20260310, 0, "LIBRERIA", 'E', 10});
  Puesto puesto(escuela);
  puesto.Menu(1724).Escribe("100326\r").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_TRUE(puesto.Trabajos().empty());
}

}  // namespace
}  // namespace tizaro
