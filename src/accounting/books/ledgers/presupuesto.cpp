/*
 * Prints an empty worksheet to be filled in by hand. The month titles are built first and give the
 * number of columns, on which the rules and the cells of each row depend. The chart of accounts is
 * then read twice, first for income and then for expense, and each side gets its titles along with
 * its first account.
 */
#include "accounting/books/ledgers/presupuesto.h"

#include <array>

#include "accounting/books/libros.h"
#include "tables/accounting/cuentas.h"
#include "ui/ventanas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr std::array<std::string_view, 12> kMeses = {"Enero",     "Febrero", "Marzo",     "Abril",
                                                     "Mayo",      "Junio",   "Julio",     "Agosto",
                                                     "Setiembre", "Octubre", "Noviembre", "Diciembre"};

// The title of each month column, from the month of `desde` to that of `hasta`.
std::string TitulosDeMeses(Fecha desde, Fecha hasta, int& columnas) {
  std::string titulos;
  columnas = 0;
  // Dates are numbers of the form yyyymmdd, so dividing by 100 leaves yyyymm. After December the
  // step is 89: 202312 + 89 = 202401.
  for (int mes = desde / 100; mes <= hasta / 100; mes += mes % 100 == 12 ? 89 : 1) {
    // Month 202401 takes the name at index 0 and gives " Enero '24", padded to 15 plus the bar.
    titulos += UsingS(" " + std::string(kMeses[mes % 100 - 1]) + " '" + StrLCero(mes / 100 % 100, 2), 15) + "|";
    ++columnas;
  }
  return titulos;
}

class Hoja {
 public:
  Hoja(Fecha desde, Fecha hasta)
      : meses_(TitulosDeMeses(desde, hasta, columnas_)),
        listado_({.lineas = 30, .encabezado = [this](int hoja) { Encabezado(hoja); }}) {}

  void Imprime() {
    for (const int lado : {Pto_Ingreso, Pto_Egreso}) {
      bool principio = true;
      for (const RCuentaTipo& cuenta : Cuenta.Todos()) {
        if (cuenta.PRESUPUESTO != lado) continue;
        // Room is made before anything of the row is printed, so a row is not begun before a
        // change of sheet.
        listado_.HaceLugar();
        if (listado_.Detenido()) return;
        // Titles wait for the first account of the side, so a side with no accounts prints none.
        if (std::exchange(principio, false)) {
          if (lado == Pto_Ingreso) {
            Print("R E C U R S O S                |");
          } else {
            Print("A C U M U L A D O              |");
            Casillas();
            Print("C O S T O S   Y   G A S T O S  |");
          }
          Casillas();
          listado_.Cuenta();
        }
        Print(FormatStr("%4d %-26s|", cuenta.LEGAJO, cuenta.DESCRIPCION));
        Casillas();
        listado_.Cuenta();
      }
    }
    if (listado_.Empezado()) {
      Print("A C U M U L A D O              |");
      Casillas();
      Print("D I F E R E N C I A            |");
      Casillas();
    }
    Print(FF);
  }

 private:
  void Encabezado(int hoja) {
    Println(PicaOn + CondOn + TOF12 +
            LineaDeTitulo("HOJA DE TRABAJO PARA PRESUPUESTO  --  %-32s%s   Hoja : %s", hoja, RCMaster.Nombre));
    // The account column takes 31 plus its bar and each month 15 plus its bar: twelve months make
    // 32 + 192 = 224.
    Raya(32 + 16 * columnas_);
    Println("  Cuentas                      |" + meses_);
    Raya(32 + 16 * columnas_);
  }

  // The rest of a row whose title is printed: a blank cell for each month, and a line to write on.
  void Casillas() {
    std::string celdas;
    std::string renglon = Cadena(31, '_') + "|";
    for (int mes = 0; mes < columnas_; ++mes) {
      celdas += Spc(15) + "|";
      renglon += Cadena(15, '_') + "|";
    }
    Println(celdas);
    Println(renglon);
  }

  // Must stay declared before meses_, whose initializer writes the count here; declared after it,
  // the zero would overwrite that count.
  int columnas_ = 0;
  std::string meses_;
  Listado listado_;
};

}  // namespace

void Presupuesto() {
  const Ventana ventana({9, 14, 71, 22}, " Hoja para Presupuestos ");
  Fecha desde = 0;
  Fecha hasta = 0;
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha   : ", desde);
  form.Add<FDate>({2, 4}, " Hasta Fecha   : ", hasta);
  // The months need a year to start from.
  if (!PideParametros(form, PieContable(7), [&] { return desde != 0; })) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  Hoja(desde, hasta).Imprime();
}

}  // namespace tizaro
