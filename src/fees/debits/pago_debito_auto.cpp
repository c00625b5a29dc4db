/*
 * Posts the fees that automatic debit collected and prints a receipt for each one recorded.
 * PagoDebitoAuto takes the fee range and the first receipt number from a form, has JuntaDebitos
 * gather the families, and lets CheckImportes mark those to post. Cobra then walks the students of
 * the current cycle, and a Cobrador records and prints fee by fee. The list hands over nothing but
 * the numbers of the marked families: the amounts posted are worked out again by CuotaDebitable. A
 * file failure while posting brings control back to the form, while a cancelled or finished run
 * leaves the command.
 */
#include "fees/debits/pago_debito_auto.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>

#include "fees/billing/recibo.h"
#include "fees/cashier/graba_pago.h"
#include "fees/debits/debitos_de_familias.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/contador.h"
#include "util/fechas.h"
#include "util/numeros.h"
#include "util/texto.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kLargoDeObservacion = 50;

// As the choice of the order lists them.
enum OrdenDeLista { kPorFamilia = 1, kAlfabetico, kPorTarjeta };

// The family number breaks ties, so families with the same card or the same name list by number.
// The default branch serves kAlfabetico.
void Ordena(std::vector<TExportRec>& familias, int orden) {
  std::ranges::stable_sort(familias, [orden](const TExportRec& a, const TExportRec& b) {
    switch (orden) {
      case kPorFamilia: return a.NFlia < b.NFlia;
      case kPorTarjeta: return std::tie(a.Tarjeta, a.NFlia) < std::tie(b.Tarjeta, b.NFlia);
      default: return std::tie(a.Nombre, a.NFlia) < std::tie(b.Nombre, b.NFlia);
    }
  });
}

// The form edits a copy, so leaving it without confirming changes neither `orden` nor the list.
// The sort moves whole records, and each mark stays with its family.
void CambiaOrden(std::vector<TExportRec>& familias, int& orden) {
  const Ventana ventana({18, 12, 62, 18}, " Cambia Orden de la Lista ", kInverso, kInverso);
  int elegido = orden;
  Form form(Fin_Enter);
  form.Add<TBList>({3, 3}, "Orden: ", elegido,
                   Opciones({"Número de Familia"_cp, "Alfabético"_cp, "Número de Tarjeta"_cp}));
  if (!form.Confirma()) return;
  orden = elegido;
  Ordena(familias, orden);
}

// The widths add up to the list's 78 columns: 2 + 16 + 1 + 4 + 1 + 23 + 3 x 10 + 1. They have to
// move together with the heading that CheckImportes writes.
std::string LineaDeFamilia(const TExportRec& f) {
  const int decimales = RConfig.Decimales;
  return "  " + UsingS(f.Tarjeta, 16) + " " + StrL(f.NFlia, 4) + " " + UsingS(f.Nombre, 23) +
         std::string(Using(f.Importe, 10, decimales)) + std::string(Using(f.Adic, 10, decimales)) +
         std::string(Using(f.Total(), 10, decimales)) + " ";
}

// The families to post, marked by the user. False after ESC.
bool CheckImportes(std::vector<TExportRec>& familias) {
  const Ventana ventana({1, 2, 80, 24}, " Confirmación de Pagos por Débito Automático "_cp);
  WriteStr({1, 1}, "  Tarjeta         Flia. Apellido y Nombre          Cuotas     Adic.     Total");
  Regla(2);
  Regla(18);
  Regla(20);
  WriteStr({1, 19}, " Total Débitos:              │ Total Adic.:              │ Total:            "_cp);
  // Codes 24 and 25 are the arrows up and down.
  WriteCStr({1, 21}, "  ~\x18\x19~:Mueve  ~Esp~:Marca/Desmarca  ~+/-~:Todos  ~F6~:Orden  ~F2~:Confirma  ~ESC~:Sale");
  for (TExportRec& familia : familias) familia.Marca = true;
  int orden = kAlfabetico;
  Lista<TExportRec> lista({.Y = 3, .MaxX = 78, .MaxY = 14, .X = 1}, familias, LineaDeFamilia);
  lista.ConMarcas(&TExportRec::Marca);
  // Adds up the marked families afresh on each call, so there is no running total to keep in step
  // with the marks. With 100 + 10 and 200 + 0 marked, the footer shows 300, 10 and 310.
  lista.AlMostrar([&familias] {
    double importes = 0;
    double adicionales = 0;
    for (const TExportRec& f : familias) {
      if (!f.Marca) continue;
      importes += f.Importe;
      adicionales += f.Adic;
    }
    const int decimales = RConfig.Decimales;
    WriteStr({16, 19}, Using(importes, 12, decimales));
    WriteStr({44, 19}, Using(adicionales, 12, decimales));
    WriteStr({66, 19}, Using(importes + adicionales, 12, decimales));
  });
  lista.AlPulsar(CBusca, [&] { CambiaOrden(familias, orden); });
  lista.AceptaCon(CSave);
  return lista.Edita();
}

// The receipt's total is what is posted; a difference from the price of the fee shows as an adjustment line.
void AjustaAlPago(CuotaLiquidada& liquidada, double pago) {
  const int decimales = RConfig.Decimales;
  TotalAlVencimiento& total = liquidada.TxVenc[1];
  if (total.SFecha == Spc(8)) {
    // Without a first due date the fee's price is the sum of its lines.
    total.RTotal = FRd(std::accumulate(liquidada.LiqVec.begin(), liquidada.LiqVec.end(), 0.0,
                                       [](double suma, const LineaDeCuota& linea) { return suma + linea.Monto; }),
                       decimales);
  }
  // Rounded before the test, so that binary residue alone adds no line. A fee priced at 100.00 and
  // paid with 99.50 gets an adjustment of -0.50.
  const double ajuste = FRd(pago - total.RTotal, decimales);
  if (ajuste != 0) AgregaLinea(liquidada, "Ajuste x Redondeo", ajuste, decimales);
}

// Lives for one run, so that the receipt numbers go on from fee to fee and the tariff and the
// receipt text are shared by all of them.
class Cobrador {
 public:
  explicit Cobrador(int reciboPropuesto, int reciboEscrito)
      : recibos_(kContadorDeRecibos, reciboPropuesto, reciboEscrito) {}

  // Records the payment of one fee and prints its receipt once it is recorded.
  Grabacion Cobra(const TAlumno& alumno, const RFliaTipo& familia, Cuota cuota, const CuotaADebitar& debito) {
    const SaldoDeCuota& saldo = debito.saldo;
    CuotaLiquidada liquidada =
        tarifario_.Liquida(alumno, cuota, {.porcentaje = saldo.Porc_Pago, .conDescuento = debito.Descto != 0});
    const double pago = debito.Debito();
    AjustaAlPago(liquidada, pago);

    std::vector<RCCTipo> movimientos;
    const RCCTipo base{.Fecha = GetFecha(), .Cuota = cuota};
    if (debito.Descto != 0) {
      movimientos.push_back(base);
      movimientos.back().Codigo = ccDtoxTerm;
      movimientos.back().Importe = debito.Descto;
    }
    movimientos.push_back(base);
    // A percentage below kCuotaEntera means that only the rest of a fee is being paid, which is
    // recorded under ccSaldo.
    movimientos.back().Codigo = saldo.Porc_Pago >= kCuotaEntera ? ccPago : ccSaldo;
    movimientos.back().Importe = pago;
    // Has to follow the last push_back, since it takes the vector as it stands, and to precede
    // `numera`, which looks the movements up by their Doc.
    FirmaMovimientos(movimientos, alumno, {.NDebito = saldo.NDebito, .LPago = lpDebAuto});

    DatosDeRecibo datos{.Cuota = cuota,
                        .Nivel = alumno.Info(cuota.Ciclo()).Nivel,
                        .Nro_Debito = saldo.NDebito,
                        .Texto = textos_,
                        .Observ = Observacion(saldo.Porc_Pago),
                        .Tarjeta = "VISA B.C.A. " + familia.Debito_Tarjeta};
    // A repeated movement must not use up a receipt number, so the number is taken only when none is there.
    const auto numera = [&](std::vector<RCCTipo>& aGrabar) {
      const bool repetido = std::ranges::any_of(
          aGrabar, [](const RCCTipo& m) { return CC.Busca(m.Doc, m.Fecha, m.Codigo, m.Cuota).has_value(); });
      if (repetido) return true;  // the table refuses it as repeated
      // One number serves both the discount and the payment. It also goes into `datos`, which
      // Impre_Recibo reads after the recording.
      datos.Nro_Recibo = recibos_.Siguiente();
      for (RCCTipo& movimiento : aGrabar) movimiento.RecNro = datos.Nro_Recibo;
      return true;
    };
    const Grabacion grabacion = GrabaPagoOAvisa(movimientos, numera);
    if (grabacion == Grabacion::Hecha) Impre_Recibo(alumno, liquidada, datos);
    return grabacion;
  }

 private:
  static std::string Observacion(double porcentaje) {
    std::string observacion = LeyendaDePagoParcial(porcentaje);
    if (!observacion.empty()) observacion += " - SALDO.";
    return UsingS(observacion, kLargoDeObservacion) + "[X]";
  }

  Tarifario tarifario_;
  Numerador recibos_;
  RTextoTipo textos_ = LeeTexto();
};

struct Parametros {
  RangoCs rangos;
  int Nro_Recibo = 0;
};

// False when a file failed: the run stops there, and what was recorded before it stays, with its receipts.
bool Cobra(const Parametros& p, int propuesto, const std::vector<TExportRec>& familias) {
  std::set<int> marcadas;
  for (const TExportRec& f : familias)
    if (f.Marca) marcadas.insert(f.NFlia);
  const std::vector<Cuota> cuotas = CuotasDe(p.rangos);
  const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
  // True, since false is kept for a file failure: without an output nothing has been recorded and
  // the command ends.
  if (!impresion) return true;
  Cobrador cobrador(propuesto, p.Nro_Recibo);
  Tarifario tarifario;
  std::optional<RFliaTipo> familia;
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Completo, Ciclo_Actual})) {
    // Checked here and before each fee. A stopped run counts as finished, and the payments already
    // recorded stay.
    if (ImpreParada()) break;
    if (!marcadas.contains(alumno.NFlia)) continue;
    // Reads the family only when the number changes, so siblings that come one after the other
    // share the record. Students whose family is not found are passed over.
    if (!familia || familia->Numero != alumno.NFlia) familia = Flia.Busca(alumno.NFlia);
    if (!familia) continue;
    WriteStr({30, 11}, StrL(alumno.NFlia, 5));
    for (const Cuota cuota : cuotas) {
      if (ImpreParada()) break;
      const std::optional<CuotaADebitar> debito = CuotaDebitable(tarifario, alumno, cuota);
      if (debito && cobrador.Cobra(alumno, *familia, cuota, *debito) == Grabacion::SinDisco) return false;
    }
  }
  return true;
}

}  // namespace

void PagoDebitoAuto() {
  const Ventana ventana({2, 7, 77, 23}, " Emisión de Recibos por Débito Automático "_cp);
  int propuesto = 0;
  if (!IntentaConArchivos([&] { propuesto = kContadorDeRecibos.Propuesto(); })) return;
  Parametros p{.rangos = {{Cuota(0, AnioDe(Ciclo_Actual)), Cuota(0, AnioDe(Ciclo_Actual))}}, .Nro_Recibo = propuesto};
  WriteCStr({1, 14}, "             ~F2~:Comienza                              ~ESC~:Sale");
  Form form;
  form.Add<FRangoC>({2, 2}, " Cuotas a cancelar : ", p.rangos);
  form.Add<TNCInt>({2, 4}, " Desde Recibo Nro. : ", p.Nro_Recibo, false);
  // After a file that failed the run is back at its parameters, to be started again once the disk works. What it
  // recorded before stays paid, so the receipts go on from the counter.
  while (form.Confirma()) {
    WriteStr({2, 11}, " Analizando familia nro. : ");
    DebitosDeFamilias debitos = JuntaDebitos(p.rangos, [](int familia) {
      WriteStr({30, 11}, StrL(familia, 5));
      return true;
    });
    // Cobra runs only after a confirmed list. A true from it leaves the command too, so the loop
    // repeats just after a file failure.
    if (!CheckImportes(debitos.familias) || Cobra(p, propuesto, debitos.familias)) return;
    // Both numbers are set to the counter's new proposal, which replaces a number typed for the
    // failed run.
    if (!IntentaConArchivos([&] { p.Nro_Recibo = propuesto = kContadorDeRecibos.Propuesto(); })) return;
  }
}

}  // namespace tizaro
