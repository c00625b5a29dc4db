/*
 * Prints the receipts of a billing run or a listing of its amounts, by level or by family. Both
 * entry points ask for a range, open a sequence of students and pass it to Liquidados, which
 * prices a student when the printing loop asks for the next. Printing therefore starts before the
 * whole range has been read, and totals are added up along the way. The students, the debit list
 * and the form's variables live in the entry point until printing ends.
 */
#include "fees/billing/impresion_de_liquidacion.h"

#include "fees/billing/lista_de_debitos.h"
#include "fees/billing/primer_recibo.h"
#include "fees/billing/recibo.h"
#include "fees/calc/tarifario.h"
#include "school/grades/campos.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/listado.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;
constexpr int kUltimoNumero = 9999;  // of students and of families
// These 47 characters match the fixed part of LineaDe, 4 + 2 + 31 + 5 + 5, and the start of the
// totals line, 13 + 34. Changing one width means changing all three.
constexpr const char* kColumnasDeAlumno = " Leg.  Apellido y Nombre            Debito Nro.";

struct Liquidado {
  TAlumno alumno;
  int debito = 0;
  CuotaLiquidada cuota;
};

// The receipts also show the grade of the fee's own year.
LecturaDeAlumno LecturaPara(Cuota cuota) {
  return {cuota.Ciclo() == Ciclo_Actual ? Al_Parcial | AL_CicloActual : Al_Parcial, Ciclo_Actual};
}

// Those of the students who are in the run, with their fee priced, until `parada` says that printing was abandoned.
Recorrido<Liquidado> Liquidados(Recorrido<TAlumno>& alumnos, const ListaDeDebitos& lista, bool (*parada)()) {
  // The students and the list are held by reference, so the caller must keep both alive while the
  // result is being read. The price table is held by value and kept from one student to the next,
  // which is why the lambda is mutable.
  return Recorrido<Liquidado>([&alumnos, &lista, parada, tarifario = Tarifario()](Liquidado& liquidado) mutable {
    while (const TAlumno* alumno = alumnos.Siguiente()) {
      // Asked after a student is read and before pricing, so on a stop that student is left out
      // and the sequence ends as if the range had run out.
      if (parada()) break;
      const int debito = lista.GetDebito(*alumno);
      // A student outside the run is passed over inside the loop; returning false here would end
      // the whole listing.
      if (debito == 0) continue;
      liquidado = {*alumno, debito, tarifario.Liquida(*alumno, lista.Cuota(), {.ciclo = Ciclo_Actual})};
      return true;
    }
    return false;
  });
}

void ImprimeRecibos(Recorrido<Liquidado> liquidados, Cuota cuota, Numerador numerador) {
  DatosDeRecibo datos{.Cuota = cuota, .Texto = LeeTexto()};
  for (const Liquidado& liquidado : liquidados) {
    // A number is taken for a student who is in the run, just before the receipt is printed, so
    // those passed over use none. If the files fail and the attempt is given up, printing stops
    // with the earlier receipts already out.
    if (!IntentaConArchivos([&] { datos.Nro_Recibo = numerador.Siguiente(); })) return;
    datos.Nivel = liquidado.alumno.Info(Ciclo_Actual).Nivel;
    datos.Nro_Debito = liquidado.debito;
    Impre_Recibo(liquidado.alumno, liquidado.cuota, datos);
  }
}

std::string Titulo(Cuota cuota) {
  return EliteOn + FormatStr("LISTADO DE LIQUIDACION  --  %-31s Cuota : %s", RMaster.Nombre, MCuota(cuota));
}

std::string TitulosDeVencimientos(Cuota cuota, int cantidad) {
  const VencimientoTipo vencimientos = LeeVcto(cuota);
  std::string titulos;
  // A due date of 0 is left blank but still takes its 15 columns, so the following dates stay
  // above their amounts.
  for (int numero = 1; numero <= cantidad; ++numero)
    titulos += UsingD(vencimientos[numero].Fecha == 0 ? "" : MFecha(vencimientos[numero].Fecha), 15);
  return titulos;
}

std::string LineaDe(const Liquidado& liquidado, int vencimientos) {
  std::string linea = StrL(liquidado.alumno.Info(Ciclo_Actual).Legajo, 4) + Spc(2) +
                      UsingS(liquidado.alumno.Nombre, 31) + StrL(liquidado.debito, 5) + Spc(5);
  // Due dates are numbered from 1, as in the headings; the count passed here must be the one given
  // to TitulosDeVencimientos.
  for (int numero = 1; numero <= vencimientos; ++numero) linea += Spc(4) + liquidado.cuota.TxVenc[numero].STotal;
  return linea;
}

void ListaPorNivel(Recorrido<Liquidado> liquidados, Cuota cuota, int nivel) {
  Listado listado({.encabezado = [&](int) {
    Println(Titulo(cuota) + "  Nivel : " + NombreDeNivel(nivel));
    EntreRayas(kAncho, {kColumnasDeAlumno + TitulosDeVencimientos(cuota, kVencimientos)});
  }});
  Vector<double, 1, kVencimientos> totales;
  for (const Liquidado& liquidado : liquidados) {
    listado.Linea(LineaDe(liquidado, kVencimientos));
    // The line shows the amount as text in STotal; the sum needs its number, RTotal.
    for (int numero = 1; numero <= kVencimientos; ++numero) totales[numero] += liquidado.cuota.TxVenc[numero].RTotal;
  }
  Raya(kAncho);
  Print("T O T A L E S" + Spc(34));
  for (const double total : totales) Print(Using0(total, 15, RConfig.Decimales));
  Print(PicaOn + FF);
}

// A student's line stays open until the next one shows whether the family's total goes at its end.
void ListaPorFamilia(Recorrido<Liquidado> liquidados, Cuota cuota) {
  Listado listado({.encabezado = [&](int) {
    Println(Titulo(cuota));
    EntreRayas(kAncho,
               {FormatStr("Flia. Niv.%s%s      Total x Flia.", kColumnasDeAlumno, TitulosDeVencimientos(cuota, 1))});
  }});
  double total = 0;
  double deLaFamilia = 0;
  const auto cierraFamilia = [&] {
    // The exchange prints the family's sum and sets it back to 0 in one step, ready for the next
    // family.
    listado.Sigue(Spc(4) + Using(std::exchange(deLaFamilia, 0), 12, RConfig.Decimales));
  };
  int familia = 0;
  for (const Liquidado& liquidado : liquidados) {
    // Compares with the previous student's family and remembers this one. Families 12, 12 and 15
    // give true, false and true. This needs the students to arrive grouped by family; scattered
    // ones would get several partial totals.
    const bool otraFamilia = std::exchange(familia, liquidado.alumno.NFlia) != liquidado.alumno.NFlia;
    // Ends the previous student's line: plainly within a family, with the family's total when it
    // changes. Before the first student there is no open line to end. With fees of 100 and 80 in a
    // family, 180 appears at the end of the second line.
    if (!otraFamilia)
      listado.Sigue();
    else if (listado.Empezado())
      cierraFamilia();
    // Comes after the previous line is closed, so that a new page cannot split it. The family
    // number, otherwise shown on its first line alone, is repeated at the top of a page.
    const bool otraHoja = listado.HaceLugar();
    Print(UsingD(otraFamilia || otraHoja ? StrL(familia) : "", 4) + StrL(liquidado.alumno.Info(Ciclo_Actual).Nivel, 5) +
          Spc(2) + LineaDe(liquidado, 1));
    deLaFamilia += liquidado.cuota.Total();
    total += liquidado.cuota.Total();
  }
  // The last family has no following student to trigger its total, so it is closed here.
  cierraFamilia();
  Raya(kAncho);
  Print(UsingS("T O T A L E S", 45) + Using(total, 15, RConfig.Decimales) + FF);
}

}  // namespace

void ImpresionxNivel(TipoDeImpresion tipo) {
  const bool recibos = tipo == TipoDeImpresion::Recibos;
  const Ventana ventana({4, 9, 77, 23}, recibos ? " Impresión de Recibos "_cp : " Listado de Liquidación "_cp);
  const std::optional<ListaDeDebitos> lista = ListaDeDebitos::Abre();
  PrimerRecibo primero;
  // Without a debit list the user is not asked about receipt numbers, and a listing does not ask
  // about them at all.
  if (!lista || (recibos && !primero.Propone())) return;
  WriteChar({1, 3}, 67, U'─'_cp);

  int nivel = 0;
  int desde = 0;
  int hasta = 0;
  Form form;
  form.Add<FByte>({2, 5}, " Nivel Nro.        : ", nivel, 1, kNiveles).Describe(FNivel);
  form.Add<FWord>({2, 7}, " Desde Legajo      : ", desde, 1, kUltimoNumero);
  form.Add<FWord>({2, 8}, " Hasta Legajo      : ", hasta, 1, kUltimoNumero);
  // The field edits the proposed number in place, so the numbering made below starts from what the
  // user left there.
  if (recibos) form.Add<TNCInt>({2, 10}, " Desde Recibo Nro. : ", primero.Numero, false);
  if (!PideParametros(form, {.x = 12, .y = 12, .separacion = 9})) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  // Kept in a variable of its own because Liquidados refers to it; a temporary would be gone
  // before printing began.
  Recorrido<TAlumno> alumnos = Alumno.DeLegajos(nivel, desde, hasta, LecturaPara(lista->Cuota()));
  if (recibos)
    ImprimeRecibos(Liquidados(alumnos, *lista, Parada), lista->Cuota(), primero.Numera());
  else
    ListaPorNivel(Liquidados(alumnos, *lista, Parada), lista->Cuota(), nivel);
}

void ImpresionxFlia(TipoDeImpresion tipo) {
  const bool recibos = tipo == TipoDeImpresion::Recibos;
  const Ventana ventana({4, 10, 77, 22},
                        recibos ? " Impresión de Recibos x Familia "_cp : " Listado de Liquidación x Familia "_cp);
  const std::optional<ListaDeDebitos> lista = ListaDeDebitos::Abre();
  PrimerRecibo primero;
  if (!lista || (recibos && !primero.Propone())) return;
  Regla(3);

  int desde = 0;
  int hasta = 0;
  Form form;
  form.Add<FWord>({2, 5}, " Desde Familia Nro. : ", desde, 1, kUltimoNumero);
  form.Add<FWord>({2, 6}, " Hasta Familia Nro. : ", hasta, 1, kUltimoNumero);
  if (recibos) form.Add<TNCInt>({2, 8}, " Desde Recibo Nro.  : ", primero.Numero, false);
  // F2 may come with the upper limit still at 0, which is treated like leaving the form.
  if (!PideParametros(form, {.x = 12, .y = 10, .separacion = 9}) || hasta == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Recorrido<TAlumno> alumnos = Alumno.DeFamilias(desde, hasta, LecturaPara(lista->Cuota()));
  if (recibos)
    ImprimeRecibos(Liquidados(alumnos, *lista, ImpreParada), lista->Cuota(), primero.Numera());
  else
    ListaPorFamilia(Liquidados(alumnos, *lista, ImpreParada), lista->Cuota());
}

}  // namespace tizaro
