/*
 * Walks the billing code item by item and turns it into printable lines and a total for each due
 * date. CalcLiqui starts the result; CalcDescto and AgregaLinea then change that same object,
 * adding to its lines and totals. CalcDescto relies on the item order CalcLiqui leaves, so it
 * belongs before AgregaLinea, whose lines have order 0 and could be counted into a percentage
 * discount.
 */
#include "fees/calc/calculo.h"

#include "util/numeros.h"

namespace tizaro {
namespace {

constexpr char kCompleto = 'P';
constexpr char kSoloNombre = 'A';
constexpr char kDescuentoFijo = 'D';
constexpr char kDescuentoPorcentual = 'E';
constexpr int kDecimalesDePorcentaje = 2;

// Items count from 1. A code too short for the item reads as a blank, and lower case counts as
// upper.
char LetraDe(std::string_view codigo, int item) { return item <= Largo(codigo) ? UpCase(codigo[item - 1]) : ' '; }

LineaDeCuota LineaDeItem(const Tarifa& tarifa, int item, double importe, int decimales) {
  // Rounded once, before both the text and `Monto` are made, so the total adds up exactly what the
  // lines print.
  const double monto = FRd(importe, decimales);
  return {.Concepto = tarifa.Materia[item],
          .Imp100 = Using(tarifa.Arancel[item], kAnchoDeLinea, decimales),
          .Importe = Using(monto, kAnchoDeLinea, decimales),
          .Monto = monto,
          .Orden = item};
}

// Adds an amount, with each due date's surcharge, to that date's total.
void SumaALosVencimientos(TxVencTipo& totales, const VencimientoTipo& vencimientos, double importe, int decimales) {
  for (int numero = 1; numero <= kVencimientos; ++numero) {
    const VctoTipo& vencimiento = vencimientos[numero];
    // A missing date keeps its blank texts and zero total.
    if (vencimiento.Fecha == 0) continue;
    // Adds to what the date already holds: with a 10 percent surcharge, 200 gives 220, and a later
    // discount of -20 takes off 22, leaving 198.
    const double total = FRd((vencimiento.Recgo / 100 + 1) * importe + totales[numero].RTotal, decimales);
    totales[numero] = {MFecha(vencimiento.Fecha), Using(total, kAnchoDeTotal, decimales), total};
  }
}

}  // namespace

CuotaLiquidada CalcLiqui(std::string_view codigo, const Tarifa& tarifa, const RBecaTipo& becas, double porcentaje,
                         int decimales) {
  CuotaLiquidada cuota;
  double total = 0;
  for (int item = 1; item <= kItemsDeCuota; ++item) {
    const char letra = LetraDe(codigo, item);
    if (letra == kSoloNombre) {
      cuota.LiqVec.push_back({.Concepto = tarifa.Materia[item], .Orden = item});
    } else if (letra == kCompleto || CodigosDeBecas.find(letra) != std::string_view::npos) {
      // A price of 200 with a 25 percent scholarship, paid at 50 percent, comes to 200 * 0.75 * 50
      // / 100 = 75.
      const double conBeca = tarifa.Arancel[item] * (1 - becas.Porc(letra) / 100);
      LineaDeCuota& linea = cuota.LiqVec.emplace_back(LineaDeItem(tarifa, item, conBeca * porcentaje / 100, decimales));
      linea.Beca = becas.Desc(letra);
      total += linea.Monto;
    }
  }
  SumaALosVencimientos(cuota.TxVenc, tarifa.Vencimiento, total, decimales);
  return cuota;
}

void CalcDescto(CuotaLiquidada& cuota, std::string_view codigo, const Tarifa& tarifa, double porcentaje,
                int decimales) {
  LiqVecTipo& lineas = cuota.LiqVec;
  double total = 0;
  // The fixed discounts all go in before any percentage one is worked out, at the end of the list
  // whatever their item number.
  for (int item = 1; item <= kItemsDeCuota; ++item) {
    if (LetraDe(codigo, item) != kDescuentoFijo) continue;
    total += lineas.emplace_back(LineaDeItem(tarifa, item, -tarifa.Arancel[item] * porcentaje / 100, decimales)).Monto;
  }
  for (int item = 1; item <= kItemsDeCuota; ++item) {
    if (LetraDe(codigo, item) != kDescuentoPorcentual) continue;
    double base = 0;  // already scaled by the percentage paid
    auto lugar = lineas.begin();
    // With items 1 and 2 at 100 and 50, a 10 percent discount at item 3 has a base of 150 and
    // takes off 15. An earlier "E" already inserted lowers the base of the next.
    for (; lugar != lineas.end() && lugar->Orden < item; ++lugar) base += lugar->Monto;
    LineaDeCuota linea = LineaDeItem(tarifa, item, -base * tarifa.Arancel[item] / 100, decimales);
    linea.Imp100 = Using(tarifa.Arancel[item], kAnchoDeLinea, kDecimalesDePorcentaje);
    total += linea.Monto;
    // Inserting invalidates the vector's iterators, so `lugar` is searched afresh for each item.
    lineas.insert(lugar, std::move(linea));
  }
  // The total is negative here, and goes on top of the sums CalcLiqui left.
  SumaALosVencimientos(cuota.TxVenc, tarifa.Vencimiento, total, decimales);
}

bool TieneDescto(std::string_view codigo) {
  return codigo.find(kDescuentoFijo) != std::string_view::npos ||
         codigo.find(kDescuentoPorcentual) != std::string_view::npos;
}

void AgregaLinea(CuotaLiquidada& cuota, std::string_view concepto, double monto, int decimales, ConImp100 conImp100) {
  const Cifra importe = Using(monto, kAnchoDeLinea, decimales);
  cuota.LiqVec.push_back({.Concepto = Corta(concepto, kLargoDeConcepto),
                          .Imp100 = conImp100 == ConImp100::Si ? importe : Cifra(Spc(kAnchoDeLinea)),
                          .Importe = importe,
                          .Monto = monto});
  TotalAlVencimiento& total = cuota.TxVenc[1];
  total.RTotal = FRd(total.RTotal + monto, decimales);
  total.STotal = Using(total.RTotal, kAnchoDeLinea, decimales);
}

}  // namespace tizaro
