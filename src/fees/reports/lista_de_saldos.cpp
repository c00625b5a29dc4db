/*
 * Adds up each student's movements between two dates and lists the balances that the parameters
 * admit, carrying the total from sheet to sheet. Lista_Saldo walks the students, gets each balance
 * from SaldoDe and passes the listed ones to ListaDeSaldos, which keeps the running total and the
 * paging. Cierra comes last, as it prints the final total and ejects the sheet.
 */
#include "fees/reports/lista_de_saldos.h"

#include "fees/reports/deuda_actualizada.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kAncho = 80;
constexpr int kLineasPorHoja = 58;
constexpr int kAnchoDeImporte = 14;
const Punto kAvance{30, 8};

struct Parametros {
  Fecha FInicial = 0;  // none: from the first movement
  Fecha FFinal = 0;
  char NoConcurren = 'N';
  char SaldoaFavor = 'N';
};

// A student's balance over the window, rounded as it grows.
double SaldoDe(DocTipo documento, const Parametros& parametros) {
  double saldo = 0;
  for (const RCCTipo& movimiento : CC.Desde(documento, parametros.FInicial)) {
    // Ends the walk at the next student or at the first later date, which relies on a student's
    // movements coming in date order.
    if (movimiento.Doc != documento || movimiento.Fecha > parametros.FFinal) break;
    // Rounding at each step keeps binary remainders from piling up, so a settled account compares
    // equal to 0 in Lista_Saldo.
    saldo = FRd(saldo + movimiento.ImporteConSigno(), RConfig.Decimales);
  }
  return saldo;
}

// The listing's callbacks capture this object, so it must stay where it was built, and the
// parameters it refers to must outlive it.
class ListaDeSaldos {
 public:
  explicit ListaDeSaldos(const Parametros& parametros)
      : parametros_(parametros),
        listado_({.lineas = kLineasPorHoja,
                  .encabezado = [this](int hoja) { Encabezamiento(hoja); },
                  .pie = [this] { Totales("T R A N S P O R T E"); }}) {}

  void Linea(const TAlumno& alumno, double saldo) {
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    // A new sheet carries what was printed before this line.
    listado_.HaceLugar();
    // With 1000 printed so far and a line of 50, a new sheet opens with 1000 carried and the total
    // then becomes 1050.
    total_ = FRd(total_ + saldo, RConfig.Decimales);
    listado_.Sigue(StrL(info.Nivel, 5) + " " + StrL(info.Legajo, 5) + Spc(4) + UsingS(alumno.Nombre, 35) +
                   Using(saldo, kAnchoDeImporte, RConfig.Decimales));
  }

  void Cierra() {
    Totales(" SALDO TOTAL AL " + MFecha(parametros_.FFinal) + " ...");
    Print(FF);
  }

 private:
  void Totales(std::string_view texto) const {
    Raya(kAncho);
    Println(UsingS(texto, 50) + Using(total_, kAnchoDeImporte, RConfig.Decimales));
  }

  void Encabezamiento(int hoja) const {
    Println(CondOff + EliteOn + LineaDeTitulo("LISTADO DE SALDOS DEUDORES -- %-30s%s -- Hoja Nro.: %d", hoja));
    Print(PicaOn);
    Raya(kAncho);
    Println("Movimientos de Cta. Cte. tomados a partir del " + MFecha(parametros_.FInicial) +
            ". Saldos calculados al " + MFecha(parametros_.FFinal) + ".");
    Raya(kAncho);
    Println(" Nivel Legajo  Apellido y Nombre                   Saldo");
    // The carried total stands under the column names, with its own rule.
    Totales("T R A N S P O R T E");
  }

  const Parametros& parametros_;
  Listado listado_;
  double total_ = 0;
};

bool PideParametros(Parametros& parametros) {
  Form form;
  form.Add<FDate>({2, 2}, " Analiza Cta.Cte. desde fecha .....   : ", parametros.FInicial);
  form.Add<FDate>({2, 3}, " Calcula Saldos a fecha  ..........   : ", parametros.FFinal);
  form.Add<FChar>({2, 5}, " Lista alumnos que no concurren  (S/N): ", parametros.NoConcurren, "SN");
  form.Add<FChar>({2, 6}, " Lista alumnos con saldo a favor (S/N): ", parametros.SaldoaFavor, "SN");
  return PideParametros(form, {.x = 13, .y = 11, .separacion = 20});
}

}  // namespace

void Lista_Saldo() {
  const Ventana ventana({4, 10, 77, 23}, " Listado de Saldos Deudores ");
  Parametros parametros{.FFinal = GetFecha()};
  if (!PideParametros(parametros)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  WriteStr({2, 8}, " Alumnos analizados ...... ");
  // At least 1, so the percentage below cannot divide by zero; with 200 students the 50th shows 50
  // * 100 / 200 = 25 %.
  const int alumnos = std::max(Alumno.Cant(), 1);
  int cuenta = 0;
  ListaDeSaldos lista(parametros);
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // Stopping still reaches Cierra, so the total covers the lines printed up to then.
    if (Parada()) break;
    ++cuenta;
    WriteStr(kAvance, StrL(cuenta * 100 / alumnos, 3) + " %", kBrillante);
    if (parametros.NoConcurren != 'S' && !Concurre(alumno, parametros.FFinal)) continue;
    const double saldo = SaldoDe(alumno.Doc, parametros);
    // A zero balance is not listed; a credit balance, when asked for, is listed and lowers the
    // total.
    if (saldo > 0 || (saldo < 0 && parametros.SaldoaFavor == 'S')) lista.Linea(alumno, saldo);
  }
  lista.Cierra();
}

}  // namespace tizaro
