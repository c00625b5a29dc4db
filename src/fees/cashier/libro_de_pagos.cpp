/*
 * Prints the payments of a date range, either for one place of payment or for one family, with a
 * total per day and a grand total; the first report can also be shown as a single figure on the
 * screen. Each report fills a Libro with its texts and hands Imprime a walk over the table, which
 * feeds payments to an Impresor one at a time. The walk has to come in date order, since a change
 * of date is what closes a day.
 */
#include "fees/cashier/libro_de_pagos.h"

#include <functional>

#include "shapes/browse/campos_de_alumno.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/listado.h"
#include "ui/teclas.h"
#include "util/contador.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;
constexpr PieDeParametros kPie{.x = 15, .y = 12, .separacion = 13};

// Where the two reports differ.
struct Libro {
  std::string titulo;
  std::string enBlanco;  // between the school's name and the date
  std::string rango;     // the heading's third line
  std::string columnas;
  bool porDia;  // the date column is the day of the month, and each row ends with dots
  // In the daily book 66 characters come before the day total, so the 11 of the label and 55
  // blanks put the grand total right under it.
  int blancosDelTotal;
};

// Takes in every code from ccPago to ccSaldo, so a new code numbered between them would be listed
// and added up.
bool EsPago(const RCCTipo& movimiento) { return movimiento.Codigo >= ccPago && movimiento.Codigo <= ccSaldo; }

std::string Rango(Fecha desde, Fecha hasta) { return "Desde el " + MFecha(desde) + " hasta el " + MFecha(hasta); }

// Leaves each row open after printing it, because whether it ends in the day's total depends on
// the date of the next payment. Termina closes the last row, so it must follow the final Pago.
class Impresor {
 public:
  // The heading callback holds `this`, so the object must stay where it was built.
  explicit Impresor(const Libro& libro) : libro_(libro), listado_({.encabezado = [this](int hoja) { Encab(hoja); }}) {}

  void Pago(const RCCTipo& pago) {
    // Comes before HaceLugar, so that the previous row is finished before a new sheet can start.
    if (hayFila_) CierraFila(pago.Fecha != anterior_);
    const bool primeraDeHoja = listado_.HaceLugar(1);
    std::string fila = libro_.porDia ? StrL(pago.Fecha % 100, 2) : MFecha(pago.Fecha);
    // The date is printed on the first row of a day and again at the top of a sheet; other rows
    // get blanks of the same width.
    if (!primeraDeHoja && hayFila_ && pago.Fecha == anterior_) fila = Spc(Largo(fila));
    // A payment whose student was deleted is still listed, without his name.
    const std::optional<TAlumno> alumno = Alumno.Busca(pago.Doc, {Al_Completo, Ciclo_Actual});
    const TCLInfoRec info = alumno ? alumno->Info(Ciclo_Actual) : TCLInfoRec{};
    fila += StrL(info.Nivel, 2) + StrL(info.Legajo, 5) + " " + UsingS(alumno ? alumno->Nombre : "", 30);
    fila += libro_.porDia ? StrL(pago.RecNro, 6) : MRec(static_cast<int>(pago.RecNro));
    fila += StrL(pago.Codigo, 3) + UsingS(MCuota(pago.Cuota), 6) + Using(pago.Importe, 11, RConfig.Decimales);
    Print(fila);
    hayFila_ = true;
    anterior_ = pago.Fecha;
    txDia_ += pago.Importe;
    total_ += pago.Importe;
  }

  // A range without payments still shows its day total of 0.
  void Termina() {
    // Without payments, Pago never asked for room on the sheet.
    if (!hayFila_) listado_.HaceLugar(1);
    CierraFila(true);
    Raya(kAncho);
    Println(" T O T A L " + Spc(libro_.blancosDelTotal) + Using(total_, 14, RConfig.Decimales));
    Print(FF);
  }

 private:
  void CierraFila(bool conTotal) {
    const std::string puntos = libro_.porDia ? "  .............." : "";
    // With payments of 100 and 50 on one day and 70 on the next, the three rows end in blanks, 150
    // and 70.
    listado_.Sigue(conTotal ? Using(txDia_, 14, RConfig.Decimales) + puntos : Spc(14) + puntos);
    if (conTotal) txDia_ = 0;
  }

  void Encab(int hoja) {
    Println(EliteOn + CondOff + libro_.titulo + UsingS(RMaster.Nombre, 33) + libro_.enBlanco + MFecha(GetFecha()) +
            "  -  Hoja Nro.: " + StrL(hoja));
    Raya(kAncho);
    Println(libro_.rango);
    EntreRayas(kAncho, {libro_.columnas});
  }

  const Libro& libro_;
  Listado listado_;
  bool hayFila_ = false;
  Fecha anterior_ = 0;
  double txDia_ = 0;
  double total_ = 0;
};

// Walks the payments in order until the user stops the printing.
void Imprime(const Libro& libro, const std::function<void(const std::function<bool(const RCCTipo&)>&)>& recorre) {
  Impresor impresor(libro);
  recorre([&](const RCCTipo& pago) {
    impresor.Pago(pago);
    return !ImpreParada();
  });
  // Runs after a stopped printing too, when the totals cover just the rows printed so far.
  impresor.Termina();
}

struct ParametrosDelLibro {
  int LuPago = 0;
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  char Lis_Tot = 'L';
};

// Shared by the listing and the screen total, so both add up the same payments. A false from
// `cada` ends the walk.
void RecorreLibro(const ParametrosDelLibro& parametros, const std::function<bool(const RCCTipo&)>& cada) {
  for (const RCCTipo& movimiento : CC.Por(IdxCCFecha).Entre(parametros.FInicial, parametros.FFinal))
    if (EsPago(movimiento) && movimiento.LPago == parametros.LuPago && !cada(movimiento)) break;
}

void TotalEnPantalla(const ParametrosDelLibro& parametros) {
  WriteStr({2, 9}, " Analizando en Día : "_cp);
  double total = 0;
  RecorreLibro(parametros, [&](const RCCTipo& pago) {
    WriteStr({23, 9}, MFecha(pago.Fecha), kBrillante);
    total += pago.Importe;
    return true;
  });
  WriteStr({2, 9}, " Total del Período : "_cp);
  WriteStr({23, 9}, Using(total, 14, RConfig.Decimales), kBrillante);
  for (int beep = 0; beep < 3; ++beep) {
    Beep();
    Delay(Milisegundos(100));
  }
  // Holds the total on the screen until a key is pressed, as Libro_Pagos returns right after.
  ReadChar();
}

}  // namespace

void Libro_Pagos() {
  const Ventana ventana({4, 9, 77, 23}, " Libro de Cobranzas ");
  const RLuPagoTipo lugares = LeeLuPago();
  ParametrosDelLibro parametros;
  Form form;
  form.Add<FByte>({2, 2}, " Lugar de Pago     : ", parametros.LuPago, 0, MaxLuPago).Describe([&lugares](int lugar) {
    return UsingS(lugares[lugar], 20);
  });
  form.Add<FDate>({2, 4}, " Desde Fecha       : ", parametros.FInicial);
  form.Add<FDate>({2, 5}, " Hasta Fecha       : ", parametros.FFinal);
  form.Add<FChar>({2, 7}, " Listado/Total(L/T): ", parametros.Lis_Tot, "LT");
  // Place 0 counts as none chosen.
  if (!PideParametros(form, kPie) || parametros.LuPago == 0) return;
  // Decided ahead of ResetImpre, so the total on the screen needs no printer.
  if (parametros.Lis_Tot == 'T') return TotalEnPantalla(parametros);

  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  const Libro libro{
      .titulo = "LIBRO DE COBRANZAS  --  ",
      .enBlanco = Spc(12),
      .rango = " Lugar de Pago : " + lugares[parametros.LuPago] + "    --    " +
               Rango(parametros.FInicial, parametros.FFinal),
      .columnas = "Día Niv/Leg.  Apellido y Nombre          Recibo Cod./Cta.  Importe  Total x Día    Observ."_cp,
      .porDia = true,
      .blancosDelTotal = 55};
  Imprime(libro, [&](const auto& cada) { RecorreLibro(parametros, cada); });
}

void Lista_Pagos() {
  const Ventana ventana({4, 9, 77, 23}, " Listado de Pagos x Familia ");
  int familia = 0;
  Fecha desde = 0;
  Fecha hasta = 0;
  Form form;
  FNFlia(form, {2, 2}, " Familia           : ", familia, 0, 9999);
  form.Add<FDate>({2, 4}, " Desde Fecha       : ", desde);
  form.Add<FDate>({2, 5}, " Hasta Fecha       : ", hasta);
  if (!PideParametros(form, kPie) || familia == 0) return;

  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  const Libro libro{
      .titulo = "LISTADO DE PAGOS X FLIA.  --  ",
      .enBlanco = Spc(8),
      .rango = " Nro. Familia: " + StrL(familia, 4) + "   --   " + Rango(desde, hasta),
      .columnas = " Fecha    Niv/Leg.  Apellido y Nombre            Recibo      Cod./Cta.  Importe  Total x Día "_cp,
      .porDia = false,
      .blancosDelTotal = 68};
  Imprime(libro, [&](const auto& cada) {
    // Goes by family and date, which gives the day totals the order they need; the place of
    // payment is not looked at.
    for (const RCCTipo& movimiento : CC.Por(IdxCCFlia).Entre(familia, desde, hasta))
      if (EsPago(movimiento) && !cada(movimiento)) break;
  });
}

}  // namespace tizaro
