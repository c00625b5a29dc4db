/*
 * Adds up the account movements of the chosen fees by fee and movement code, then prints a row for
 * each fee with the codes folded into a few columns. St_Deuda gets the printer before it counts,
 * since Acumula checks for a stop while it reads, and the sums are complete before ImprimeResumen
 * prints its first line. Columnas turns one fee's codes into a row and also gathers the rows into
 * the total.
 */
#include "fees/reports/estadistica_de_deuda.h"

#include <array>
#include <cmath>
#include <map>

#include "fees/calc/rango_de_cuotas.h"
#include "school/families/marca_de_familias.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/familias.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;
// Amounts show two decimals whatever the school's setting.
constexpr int kDecimales = 2;

struct Parametros {
  RangoCs Cuotas;
  Fecha HFecha = 0;
  bool Filtro = false;  // only the families marked for reports
};

// One fee's movements, by code.
using Totales = std::array<double, ccMaxCodCtaCte + 1>;

struct Columnas {
  double debitos = 0;
  double recargos = 0;
  double pagos = 0;
  double descuentos = 0;
  double anulaciones = 0;
  // Must stay declared after the amounts above: members are initialised in the order of
  // declaration, and this one is worked out from them. With 1000 billed, 100 surcharged, 300 paid
  // and 100 discounted it is 700.
  double aCobrar = 0;

  // Cancellations lower neither what is to collect nor the base of its share.
  explicit Columnas(const Totales& t)
      : debitos(t[ccDebito]),
        recargos(t[ccRec1Vto] + t[ccRec2Vto] + t[ccRecxAct] + t[ccRecxMora] + t[ccIntxDoc]),
        pagos(t[ccPago] + t[ccParcial] + t[ccSaldo]),
        descuentos(t[ccDescto] + t[ccDtoxTerm] + t[ccDtoxIncobrable]),
        anulaciones(t[ccDtoxAnulacion]),
        aCobrar(FRd(debitos + recargos - pagos - descuentos, RConfig.Decimales)) {}
  Columnas() = default;

  void Suma(const Columnas& otra) {
    debitos += otra.debitos;
    recargos += otra.recargos;
    pagos += otra.pagos;
    descuentos += otra.descuentos;
    anulaciones += otra.anulaciones;
    aCobrar += otra.aCobrar;
  }

  // Of the net billing; nothing when nothing is billed net.
  double Porcentaje() const {
    // Payments do not lower the base: 1000 billed, 100 surcharged and 100 discounted make 1000, so
    // 700 left to collect is 70 %.
    const double base = debitos + recargos - descuentos;
    return std::abs(base) < 0.001 ? 0 : aCobrar / base * 100;
  }

  // The first figure's width makes up for the label before it: " TOTAL" takes 6 columns and gets
  // 14, while a fee's label, with its three spaces, gets 12.
  std::string Texto(int anchoDeDebitos) const {
    std::string texto = Using(debitos, anchoDeDebitos, kDecimales);
    for (const double importe : {recargos, pagos, descuentos, anulaciones, aCobrar})
      texto += Using(importe, 13, kDecimales);
    return texto + Using(Porcentaje(), 8, kDecimales) + " %";
  }
};

bool PasaElFiltro(const RCCTipo& movimiento, const Parametros& parametros) {
  // Leaves before the family is looked up, so a run without the filter reads no family records
  // here.
  if (!parametros.Filtro) return true;
  // A family that is not on file is counted.
  const std::optional<RFliaTipo> familia = Flia.Busca(movimiento.Flia);
  return !familia || isCheck(familia->Marca);
}

// Each fee once, even when it lies in two ranges.
std::map<Cuota, Totales> Acumula(const Parametros& parametros) {
  std::map<Cuota, Totales> cuotas;
  WriteStr({2, 9}, " Analizando Cuota :          ");
  for (const Cuota cuota : CuotasDe(parametros.Cuotas)) {
    WriteStr({2, 9}, " Analizando Cuota : " + MCuota(cuota));
    for (const RCCTipo& movimiento : CC.Por(IdxCCCuota).Con(cuota)) {
      // A stop hands back what was added so far, and that still goes to ImprimeResumen.
      if (ImpreParada()) return cuotas;
      if (movimiento.Fecha > parametros.HFecha || !PasaElFiltro(movimiento, parametros)) continue;
      // The array has places 0 to ccMaxCodCtaCte; a movement with another code is left out of the
      // sums.
      if (movimiento.Codigo < 0 || movimiento.Codigo > ccMaxCodCtaCte) continue;
      // A fee's first movement creates its entry with every code at zero. A fee with no movement
      // that gets this far has no row in the summary.
      cuotas[cuota][movimiento.Codigo] += movimiento.Importe;
    }
  }
  return cuotas;
}

void ImprimeResumen(const std::map<Cuota, Totales>& cuotas, const Parametros& parametros) {
  Println("RESUMEN DE DEUDA X CUOTA - " + UsingS(RMaster.Nombre, 37) + Spc(16) + MFecha(GetFecha()));
  Raya(kAncho);
  Println(" Importes al " + MFecha(parametros.HFecha) +
          (parametros.Filtro ? " correspondientes a familias marcadas para informes." : "."));
  Raya(kAncho);
  Println("            Total        Total         Total    Total        Total        Total a Cobrar");
  Println(" Cuota     Débitos      Recargos       Pagos  Descuentos  Anulaciones    Importe      (%)"_cp);
  Raya(kAncho);
  Columnas total;
  for (const auto& [cuota, totales] : cuotas) {
    const Columnas fila(totales);
    Println();
    Println(" " + MCuota(cuota) + "  " + fila.Texto(12));
    // The total's share comes from the added amounts and is no average of the rows: 100 owed of
    // 100 and 0 owed of 900 make 10 %.
    total.Suma(fila);
  }
  Raya(kAncho);
  Print(" TOTAL" + total.Texto(14) + FF);
}

}  // namespace

void St_Deuda() {
  const Ventana ventana({4, 9, 77, 23}, " Estadística sobre Deuda de Cuotas "_cp);
  Parametros parametros{.Cuotas = {{Cuota::DelCiclo(0, Ciclo_Actual), Cuota::DelCiclo(11, Ciclo_Actual)}},
                        .HFecha = GetFecha()};
  Form form;
  form.Add<FRangoC>({2, 2}, " Cuotas       : ", parametros.Cuotas);
  form.Add<FDate>({2, 4}, " Hasta Fecha  : ", parametros.HFecha);
  form.Add<TCheck>({2, 6}, " Filtra familias x marca: ", parametros.Filtro, TCheck::kTrasElTitulo);
  WriteCStr({1, 12}, "      ~F2~:Comienza Listado    ~F7~:Selecciona Familias    ~ESC~:Sale");
  if (!PideConMarcas(form, parametros.Filtro)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  ImprimeResumen(Acumula(parametros), parametros);
}

}  // namespace tizaro
