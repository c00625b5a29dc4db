/*
 * Copies the cash movements of a period into a temporary table, sorts them by day and type and
 * prints them with a total for each day. Linea notices a change of date and has CierroDia close
 * the previous day before it adds the new amount, so the sort is what keeps a day in one block
 * with one total. The last day has no later movement to close it, so Imprime does that after the
 * loop.
 */
#include "accounting/books/cash/libro_de_egresos.h"

#include <tuple>

#include "accounting/books/libros.h"
#include "tables/accounting/caja.h"
#include "ui/ventanas.h"
#include "util/orden.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;

struct RParamTipo {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  double Minimo = 0;  // 0 highlights nothing
};

// A cash movement as the sort keeps it.
struct Movimiento {
  // The field itself is called Fecha, so its type is written with the other name, FechaTipo.
  FechaTipo Fecha = 0;
  char Ing_Egr = ' ';
  TextoFijo<25> Desc;
  double Importe = 0;
};

bool InParametros(RParamTipo& p) {
  p = {};
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha       : ", p.FInicial);
  form.Add<FDate>({2, 4}, " Hasta Fecha       : ", p.FFinal);
  form.Add<FImporte>({2, 6}, " Resalta movimientos cuyo importe sea mayor que : ", p.Minimo, 12, 2);
  return PideParametros(form, PieDeCaja(9)) && p.FFinal != 0;
}

class LibroDeEgresos {
 public:
  explicit LibroDeEgresos(const RParamTipo& p)
      : p_(p), listado_({.lineas = 60, .encabezado = [this](int hoja) { Encab(hoja); }}) {}

  void Imprime() {
    TSortTempo<Movimiento> movimientos;
    for (const RCajaTipo& fila : Caja.Por(IdxCajaFecha).Desde(p_.FInicial)) {
      // The index runs in date order, so the first movement past the end date finishes the walk.
      if (fila.Fecha > p_.FFinal) break;
      movimientos.Write({fila.Fecha, fila.Ing_Egr, fila.Desc, fila.Importe});
    }
    // Within a day the expenses ("E") come before the incomes ("I").
    if (movimientos.GetSize() > 0 && Ordenado(movimientos.TurboSort([](const Movimiento& a, const Movimiento& b) {
          return std::tie(a.Fecha, a.Ing_Egr) < std::tie(b.Fecha, b.Ing_Egr);
        }))) {
      for (const Movimiento& movimiento : movimientos) {
        if (Parada()) break;
        Linea(movimiento);
      }
    }
    // A date of 0 means that no movement was printed, so there is no day to close.
    if (fecha_ != 0) CierroDia(true);
    Print(PicaOn + FF);
  }

 private:
  void Encab(int hoja) {
    Println(EliteOn + CondOff + FormatStr("LIBRO DE EGRESOS  --  %-33s", RMaster.Nombre) + Spc(16) +
            MFecha(GetFecha()) + "  -  Hoja Nro.: " + StrL(hoja, 2));
    Raya(kAncho);
    Println(" Desde el " + MFecha(p_.FInicial) + " hasta el " + MFecha(p_.FFinal));
    EntreRayas(kAncho, {"  Fecha   Detalle                                     Debe            Haber           Saldo"});
  }

  void Linea(const Movimiento& movimiento) {
    const bool otroDia = movimiento.Fecha != fecha_;
    if (otroDia && fecha_ != 0) CierroDia(false);
    fecha_ = movimiento.Fecha;
    listado_.HaceLugar();
    std::string linea = otroDia ? " " + MFecha(movimiento.Fecha) + " " : Spc(10);
    // An amount equal to the minimum is highlighted too.
    if (!isCero(p_.Minimo) && movimiento.Importe >= p_.Minimo) linea += EOn;
    linea += UsingS(movimiento.Desc, 37);
    if (movimiento.Ing_Egr == 'E') {
      linea += Spc(16) + Importe(movimiento.Importe, 16);
      haber_ += movimiento.Importe;
    } else {
      linea += Importe(movimiento.Importe, 16) + Spc(16);
      debe_ += movimiento.Importe;
    }
    listado_.Sigue(linea);
    // Sent after each movement, highlighted or not, so that bold cannot run on into the next line.
    Print(EOff);
  }

  void CierroDia(bool fin) {
    Raya(kAncho);
    // The label and its padding take 20 + 27 = 47 columns, like the 10 of the date and 37 of the
    // description in Linea. Incomes of 500 and expenses of 120 give 380 in the last column.
    Println("TOTAL del día ......"_cp + Spc(27) + Importe(debe_, 16) + Importe(haber_, 16) +
            Importe(debe_ - haber_, 16));
    Raya(kAncho, fin ? "=" : "-");
    debe_ = haber_ = 0;
    // The two rules and the total bypass listado_, so its line count is told of them here.
    listado_.Cuenta(3);
  }

  RParamTipo p_;
  Listado listado_;
  Fecha fecha_ = 0;  // of the movement printed last
  double debe_ = 0;
  double haber_ = 0;
};

}  // namespace

void Libro_Egresos() {
  const Ventana ventana({4, 12, 77, 23}, " Libro de Egresos ");
  RParamTipo p;
  if (!InParametros(p)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  LibroDeEgresos(p).Imprime();
}

}  // namespace tizaro
