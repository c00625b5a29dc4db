/*
 * Adds up what the fee accounts moved between two dates and prints it as three journal entries.
 * Acumula makes one pass over the current account and one over the payment documents, filling a
 * Movimientos that the three Asiento_ functions then only read. Asiento lays out the page and its
 * debit and credit columns, while TAcumCol answers the totals by level, fee or place of payment.
 * The entries balance because both sides are drawn from the same accumulators.
 */
#include "accounting/books/cash/asientos.h"

#include <map>
#include <set>
#include <tuple>

#include "accounting/books/libros.h"
#include "accounting/books/pagos.h"
#include "tables/fees/documentos.h"
#include "ui/ventanas.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;
constexpr std::string_view kCuenta = " ____   ";

struct RParamTipo {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
};

// Amounts by level, place of payment and fee.
class TAcumCol {
 public:
  using Clave = std::tuple<int, int, Cuota>;

  void Suma(int nivel, int lugar, Cuota cuota, double importe) { items_[{nivel, lugar, cuota}] += importe; }

  // The same amounts with the places of payment merged, by level and fee.
  std::map<std::pair<int, Cuota>, double> PorCuota() const {
    std::map<std::pair<int, Cuota>, double> cuotas;
    // Keys that differ only in the place of payment fall on the same pair, and their amounts are
    // added.
    for (const auto& [clave, total] : items_) cuotas[{std::get<0>(clave), std::get<2>(clave)}] += total;
    return cuotas;
  }
  double Total() const {
    return Suma([](const Clave&) { return true; });
  }
  double TotalxNivel(int nivel) const {
    return Suma([nivel](const Clave& clave) { return std::get<0>(clave) == nivel; });
  }
  // Fee number 0 is the enrolment charge. This total and TotalxCuotas split TotalxNivel in two
  // without overlap.
  double TotalxMatricula(int nivel) const {
    return Suma([nivel](const Clave& clave) { return std::get<0>(clave) == nivel && std::get<2>(clave).Nro() == 0; });
  }
  double TotalxCuotas(int nivel) const {
    return Suma([nivel](const Clave& clave) { return std::get<0>(clave) == nivel && std::get<2>(clave).Nro() != 0; });
  }
  double TotalxLuPago(int lugar) const {
    return Suma([lugar](const Clave& clave) { return std::get<1>(clave) == lugar; });
  }

 private:
  double Suma(const std::function<bool(const Clave&)>& incluye) const {
    double total = 0;
    for (const auto& [clave, importe] : items_)
      if (incluye(clave)) total += importe;
    return total;
  }

  std::map<Clave, double> items_;
};

// What the current account moved in the period, by kind of movement.
struct Movimientos {
  TAcumCol Debitos, Recargos, Actualizaciones, Intereses, Pagos, Descuentos, Incobrables, Anulaciones;
  // Comes from the payment documents and not from the current account, so it has no level or fee.
  double PagoDoc = 0;

  // Several codes share an accumulator, such as the two due-date surcharges and the one for
  // arrears. A code that belongs to no entry gives nullptr, and Acumula passes over the movement.
  TAcumCol* De(int codigo) {
    switch (codigo) {
      case ccDebito: return &Debitos;
      case ccRec1Vto:
      case ccRec2Vto:
      case ccRecxMora: return &Recargos;
      case ccRecxAct: return &Actualizaciones;
      case ccIntxDoc: return &Intereses;
      case ccPago:
      case ccParcial:
      case ccSaldo: return &Pagos;
      case ccDescto:
      case ccDtoxTerm: return &Descuentos;
      case ccDtoxIncobrable: return &Incobrables;
      case ccDtoxAnulacion: return &Anulaciones;
      default: return nullptr;
    }
  }
};

bool Acumula(const RParamTipo& p, Movimientos& movimientos) {
  WriteStr({2, 9}, " Analizando en Día : "_cp);
  bool completo = true;
  RecorrePorFecha(p.FInicial, p.FFinal, [&](const RCCTipo& movimiento) {
    // The assignment both answers false to the walk and leaves a mark, so that the second loop and
    // the caller know that the sums are incomplete.
    if (ImpreParada()) return completo = false;
    WriteStr({23, 9}, MFecha(movimiento.Fecha));
    WriteStr({40, 9}, StrL(movimiento.Codigo, 2));
    if (TAcumCol* acumulador = movimientos.De(movimiento.Codigo)) {
      // A charge is kept under place 0 whatever its record says, as only collections are told
      // apart by place.
      const int lugar = movimiento.Codigo == ccDebito ? 0 : movimiento.LPago;
      acumulador->Suma(LeeAlumnoDelPago(movimiento).Nivel, lugar, movimiento.Cuota, movimiento.Importe);
    }
    return true;
  });
  for (const RFCCTipo& fila : FCC.Por(IdxFCCFecha).Desde(p.FInicial)) {
    // Leaving at the first date past the end relies on the index giving the rows in order of that
    // date.
    if (fila.FACREDITACION > p.FFinal || !completo) break;
    if (ImpreParada()) return false;
    if (fila.TIPO == tfPago) movimientos.PagoDoc += fila.IMPORTE;
  }
  return completo;
}

class Asiento {
 public:
  // The heading keeps its own copy of the dates, but of the title only a view, so the title's text
  // must outlive the entry, as a literal does.
  Asiento(std::string_view titulo, const RParamTipo& p, bool conHoja)
      : listado_({.lineas = 58, .encabezado = [=](int hoja) { Encabezado(titulo, p, conHoja, hoja); }}) {
    listado_.HaceLugar();
  }

  void Linea(const std::string& texto) { listado_.Linea(texto); }
  // An account in the column that ends at 76 (debits) or at 91 (credits).
  void Debe(std::string_view cuenta, double importe) { Linea(UsingS(cuenta, 64) + Importe(importe, 12)); }
  void Haber(std::string_view cuenta, double importe) { Linea(UsingS(cuenta, 79) + Importe(importe, 12)); }

  // One line for each level and fee, with the level's total at the end of its last line, `sangria` blanks further.
  void PorCuota(std::string_view cuenta, const std::map<std::pair<int, Cuota>, double>& cuotas, int sangria) {
    double totalDelNivel = 0;
    for (auto item = cuotas.begin(); item != cuotas.end(); ++item) {
      const auto [nivel, cuota] = item->first;
      totalDelNivel += item->second;
      std::string linea = std::string(kCuenta) + std::string(cuenta) + StrL(nivel, 1) + " Cuota " + MCuota(cuota) +
                          "  " + Importe(item->second, 12);
      // The map is ordered by level first, so a level ends where the next item has another one or
      // there is none. The exchange prints the sum and sets it back to 0: fees of 100 and 50 in
      // level 1 and 30 in level 2 put 150 on the second line and 30 on the third. The total goes
      // in the debit column with a `sangria` of 2 and in the credit column with 17, as those
      // columns lie 15 apart.
      const auto siguiente = std::next(item);
      if (siguiente == cuotas.end() || siguiente->first.first != nivel)
        linea += Spc(sangria) + Importe(std::exchange(totalDelNivel, 0), 12);
      Linea(linea);
    }
  }

  void Totales(double total) {
    Linea(Cadena(kAncho, '-'));
    // The figures end at 63 + 13 = 76 and at 76 + 2 + 13 = 91, under those of Debe and Haber. One
    // amount serves both sides, so the caller must pass a total that its lines really add up to.
    Linea(UsingS("TOTALES", 63) + Importe(total, 13) + "  " + Importe(total, 13));
    Print(FF);
  }

 private:
  static void Encabezado(std::string_view titulo, const RParamTipo& p, bool conHoja, int hoja) {
    Println(EliteOn + CondOff + std::string(titulo) + UsingS(RMaster.Nombre, 33) + "-  " + MFecha(GetFecha()) +
            (conHoja ? " - Hoja: " + StrL(hoja) : ""));
    Raya(kAncho);
    Println(Spc(25) + "Desde el " + MFecha(p.FInicial) + " hasta el " + MFecha(p.FFinal));
    EntreRayas(kAncho,
               {"Legajo  Descripción                                     Parcial        Debe           Haber"_cp});
  }

  Listado listado_;
};

std::string Nivel(std::string_view cuenta, int nivel) {
  return std::string(kCuenta) + std::string(cuenta) + StrL(nivel, 1);
}

void Asiento_1(const RParamTipo& p, const Movimientos& m) {
  Asiento asiento("ASIENTO X DEBITO DE ARANCELES  --  ", p, false);
  asiento.PorCuota("Deudores x Aranceles Nivel ", m.Debitos.PorCuota(), 2);
  // The credits split the same charges that were debited above into enrolment and other fees,
  // leaving out levels with nothing.
  for (int nivel = 0; nivel <= kNiveles; ++nivel)
    if (const double total = m.Debitos.TotalxMatricula(nivel); !isCero(total))
      asiento.Haber(Nivel("Matrículas Nivel "_cp, nivel), total);
  for (int nivel = 0; nivel <= kNiveles; ++nivel)
    if (const double total = m.Debitos.TotalxCuotas(nivel); !isCero(total))
      asiento.Haber(Nivel("Aranceles Nivel ", nivel), total);
  asiento.Totales(m.Debitos.Total());
}

// What the collections took off the debtors, for every level and fee that any of them moved.
std::map<std::pair<int, Cuota>, double> DeudoresCobrados(const Movimientos& m) {
  // Payments and forgiven amounts lower the debt, while surcharges, interest and adjustments were
  // collected on top of it and are taken off. With payments of 110, discounts of 20 and surcharges
  // of 10, the debtors get 120. Asiento_2 then debits 110 + 20 = 130 and credits 120 + 10 = 130. A
  // key found in just one accumulator still gets its line, as the map starts it at 0.
  std::map<std::pair<int, Cuota>, double> deudores;
  const auto suma = [&](const TAcumCol& acumulador, double signo) {
    for (const auto& [clave, importe] : acumulador.PorCuota()) deudores[clave] += signo * importe;
  };
  suma(m.Pagos, 1);
  suma(m.Recargos, -1);
  suma(m.Intereses, -1);
  suma(m.Actualizaciones, -1);
  suma(m.Descuentos, 1);
  suma(m.Incobrables, 1);
  suma(m.Anulaciones, 1);
  return deudores;
}

void Asiento_2(const RParamTipo& p, const Movimientos& m, const RLuPagoTipo& lugares) {
  Asiento asiento("ASIENTO COBRANZAS DE ARANCELES  --  ", p, true);
  double total = m.Pagos.Total();
  // Without payments in the period the body is skipped and only the closing totals are printed.
  if (!isCero(total)) {
    for (int lugar = 0; lugar <= MaxLuPago; ++lugar)
      if (const double pagado = m.Pagos.TotalxLuPago(lugar); !isCero(pagado))
        asiento.Debe(std::string(kCuenta) + UsingS(lugares[lugar], 40), pagado);
    // Discounts, bad debts and cancellations are debits too, so they join the payments in the
    // total before it is printed at the foot.
    total += m.Descuentos.Total() + m.Incobrables.Total() + m.Anulaciones.Total();
    asiento.PorCuota("Descuentos Otorgados Nivel ", m.Descuentos.PorCuota(), 2);
    asiento.PorCuota("Deudores Incobrables Nivel ", m.Incobrables.PorCuota(), 2);
    asiento.PorCuota("Anulación de Débitos Nivel "_cp, m.Anulaciones.PorCuota(), 2);
    asiento.PorCuota("Deudores x Aranceles Nivel ", DeudoresCobrados(m), 17);
    for (int nivel = 0; nivel <= kNiveles; ++nivel) {
      if (const double recargos = m.Recargos.TotalxNivel(nivel); !isCero(recargos))
        asiento.Haber(Nivel("Recargo x Mora Nivel ", nivel), recargos);
      if (const double actualizado = m.Actualizaciones.TotalxNivel(nivel); !isCero(actualizado))
        asiento.Haber(Nivel("Actualización de Cuotas Nivel "_cp, nivel), actualizado);
      if (const double intereses = m.Intereses.TotalxNivel(nivel); !isCero(intereses))
        asiento.Haber(Nivel("Interés por Documentos Nivel "_cp, nivel), intereses);
    }
  }
  asiento.Totales(total);
}

// The whole sum goes from the documents account to cash in a single pair of lines, with no split
// by level.
void Asiento_3(const RParamTipo& p, double pagoDoc, const RLuPagoTipo& lugares) {
  Asiento asiento("ASIENTO COBRANZAS DE DOCUMENTOS  --  ", p, true);
  asiento.Debe(std::string(kCuenta) + UsingS(lugares[lpCaja], 40), pagoDoc);
  asiento.Haber(std::string(kCuenta) + lugares[lpDocumento], pagoDoc);
  asiento.Totales(pagoDoc);
}

}  // namespace

void Asientos() {
  const Ventana ventana({4, 9, 77, 23}, " Asientos ");
  const RLuPagoTipo lugares = LeeLuPago();
  RParamTipo p;
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha       : ", p.FInicial);
  form.Add<FDate>({2, 4}, " Hasta Fecha       : ", p.FFinal);
  if (!PideParametros(form, PieDeCaja(12)) || p.FFinal == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  Movimientos movimientos;
  // A run stopped halfway prints no entry at all, since partial sums would look like those of the
  // full period.
  if (!Acumula(p, movimientos)) return;
  Asiento_1(p, movimientos);
  Asiento_2(p, movimientos, lugares);
  Asiento_3(p, movimientos.PagoDoc, lugares);
}

}  // namespace tizaro
