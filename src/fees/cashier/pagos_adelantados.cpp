/*
 * Takes money for a fee that has no charge in the account yet. Atiende loops over the form and the
 * student, Cobra prices the part to be paid and asks for a due date, ImPantalla adds the surcharge
 * through CalculaRecargo and asks for a discount, and Graba writes. That no charge exists is
 * checked on entry and again while writing, as the normal kind creates the charge itself. The kind
 * is given at construction and decides which codes are recorded.
 */
#include "fees/cashier/pagos_adelantados.h"

#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "fees/cashier/avisos_de_cobro.h"
#include "fees/cashier/cajas_de_vencimiento.h"
#include "fees/cashier/graba_pago.h"
#include "fees/cashier/pago_de_cuotas.h"
#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"
#include "util/contador.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kLugaresDePago = 3;

struct ParametrosDePago {
  int LPago = lpCaja;
  CuotaTipo Cuota;
  CuotaTipo ACuota;  // whose amounts and due dates apply
  Fecha FPago = 0;
  double Porc_Pago = kCuotaEntera;
  int Nro_Recibo = 0;
};

class PagoAdelantado {
 public:
  explicit PagoAdelantado(TipodePago tipo);
  void Atiende();

 private:
  void Cobra(const TAlumno& alumno);
  void ImPantalla(const TAlumno& alumno, int caja);
  void AgregaDescuento(PagoAlVencimiento& pago, int fila) const;
  Grabacion Graba(const TAlumno& alumno, const PagoAlVencimiento& pago) const;
  // Used at two percentages: the part paid, for the payment, and the whole fee, for the charge of
  // the normal kind. Half of a fee of 200 is paid with 100 and charged at 200.
  CuotaLiquidada Liquida(const TAlumno& alumno, double porcentaje) const {
    return Tarifario().Liquida(alumno, param_.Cuota, {.valor = param_.ACuota, .porcentaje = porcentaje});
  }

  // Read as the command opens: a name changed at another workstation shows the next time.
  const RCodigoTipo nombres_ = LeeCodigo();
  const RLuPagoTipo lugares_ = LeeLuPago();
  TipodePago tipo_;
  ParametrosDePago param_;
  CuotaLiquidada liquidada_;
  Form form_{Fin_Enter};
  PedidoDeAlumno pedido_;
};

PagoAdelantado::PagoAdelantado(TipodePago tipo)
    : tipo_(tipo),
      pedido_({.documento = {2, 8},
               .legajo = {37, 8},
               .nombre = Punto{21, 10},
               .filaDeAyuda = kFilaDeTeclasDePago,
               .porLegajo = true}) {
  param_.Cuota = param_.ACuota = Cuota::DelCiclo(0, Ciclo_Actual);
  form_.Add<FByte>({2, 2}, " Lugar de Pago   : ", param_.LPago, 1, kLugaresDePago).Describe([this](int lugar) {
    return UsingS(lugares_[lugar], 20);
  });
  form_.Add<TCuota>({2, 3}, " Cuota Nro.      : ", param_.Cuota);
  // Not tied to the fee field: typing another fee there leaves this one as it was.
  form_.Add<TCuota>({35, 3}, " A valor Cuota Nro.: ", param_.ACuota);
  form_.Add<FDate>({2, 4}, " Fecha de Pago   : ", param_.FPago);
  form_.Add<FReal>({35, 4}, " Porc. de Pago (%) : ", param_.Porc_Pago, 8, 4);
  form_.Add<TNCInt>({2, 5}, " Recibo Número   : "_cp, param_.Nro_Recibo, false);
  Regla(6);
  Regla(11);
  WriteStr({2, 10}, " Apellido y Nom. : ");
}

// Place, date, percentage and both fee numbers stay for the next payment, with the fees moved to
// the current cycle; the receipt number goes back to 0.
void PagoAdelantado::Atiende() {
  while (true) {
    Cajitas();
    param_.Cuota = Cuota::DelCiclo(param_.Cuota.Nro(), Ciclo_Actual);
    param_.ACuota = Cuota::DelCiclo(param_.ACuota.Nro(), Ciclo_Actual);
    param_.Nro_Recibo = 0;
    form_.Show();
    pedido_.Borra();
    TeclasDeLaFormaDePago();
    if (form_.Edit() == CEsc) return;
    // Graba compares the percentage with the whole fee exactly, so it is rounded here first.
    param_.Porc_Pago = FRd(param_.Porc_Pago, 4);
    if (const std::optional<TAlumno> alumno = PideAlumnoDelPago(pedido_)) Cobra(*alumno);
  }
}

void PagoAdelantado::Cobra(const TAlumno& alumno) {
  if (BuscaDebito(alumno.Doc, param_.Cuota)) return AvisaEnVentana(avisos::kDebitoExistente);
  // A normal advance payment needs a part paid. A negative part is a refund against the whole fee, which is charged.
  if (tipo_ == TipodePago::PagoAd_Normal && param_.Porc_Pago == 0) return AvisaEnVentana(avisos::kPorcentajeCero);
  liquidada_ = Liquida(alumno, param_.Porc_Pago);
  if (const std::optional<int> caja = EligeVencimiento(liquidada_, false)) ImPantalla(alumno, *caja);
}

void PagoAdelantado::ImPantalla(const TAlumno& alumno, int caja) {
  const Ventana ventana({3, 7, 78, 23});
  WriteStr({1, 1}, "      Concepto            Importe 100%       Beca/Dto.      Total ");
  Regla(2);
  Regla(13);
  WriteCStr({1, 15}, "            ~F2~: Confirma Pago               ~ESC~: Sale");
  // At most 10, so that the surcharge, and the discount on the row below it, stay above the rule
  // on row 13.
  const int fila = std::min(MuestraLineas(liquidada_.LiqVec) + 1, 10);
  // The balance goes in as 0 because nothing is charged yet, and the resulting one is not used
  // here. The discount is typed later, so no adjustments are passed.
  PagoAlVencimiento pago = CalculaRecargo(liquidada_, caja, {}, param_.Cuota, param_.FPago, 0, RConfig.Decimales);
  // The box must be 1 to 3. CalculaRecargo adds a movement for boxes 2 and 3 even when the
  // surcharge is nil, but none for the late box without adjustments, and front() needs one.
  if (caja > 1) {
    const Cifra recargo = Using(pago.movimientos.front().Importe, kAnchoDeLinea, RConfig.Decimales);
    WriteStr({1, fila}, "   " + ConCuota(nombres_, caja - 1, param_.Cuota) + recargo + Spc(17) + recargo);
  }
  AgregaDescuento(pago, fila + 1);
  WriteStr({55, 14}, " [ " + Using(pago.pago, kAnchoDeTotal, RConfig.Decimales) + " ] ", kInverso);
  ConfirmaPago([&] { return Graba(alumno, pago); });
}

// The discount typed on that row, if any, goes with the payment and lowers it.
void PagoAdelantado::AgregaDescuento(PagoAlVencimiento& pago, int fila) const {
  const int decimales = RConfig.Decimales;
  double descuento = 0;
  Form form;
  form.Add<FImporte>({4, fila}, ConCuota(nombres_, ccDescto, param_.Cuota), descuento, 10, decimales);
  if (!form.Confirma()) {
    // Leaving the form drops what was typed and shows the field at zero again.
    descuento = 0;
    form.Show();
  }
  // Rounded before the test, so an amount that rounds to nothing leaves no movement.
  descuento = FRd(descuento, decimales);
  if (descuento == 0) return;
  // With 100 to pay and a discount of 10, the account gets a discount of 10 and a payment of 90.
  pago.movimientos.push_back({.Fecha = param_.FPago, .Codigo = ccDescto, .Cuota = param_.Cuota, .Importe = descuento});
  pago.pago = FRd(pago.pago - descuento, decimales);
}

// A normal advance payment also charges the whole fee at its first due date, whatever part of it is paid now.
Grabacion PagoAdelantado::Graba(const TAlumno& alumno, const PagoAlVencimiento& pago) const {
  const bool normal = tipo_ == TipodePago::PagoAd_Normal;
  std::vector<RCCTipo> movimientos = pago.movimientos;
  // The S.A.R. kind is recorded as partial even at 100 %.
  movimientos.push_back({.Fecha = param_.FPago,
                         .Codigo = normal && param_.Porc_Pago == kCuotaEntera ? ccPago : ccParcial,
                         .Cuota = param_.Cuota,
                         .Importe = pago.pago});
  FirmaMovimientos(movimientos, alumno, {.RecNro = param_.Nro_Recibo, .LPago = param_.LPago});
  // Added after the signing, so the charge is not given the receipt number or the place of
  // payment, and its student and family are filled in here. It goes first because sinDebito
  // numbers the front movement.
  if (normal) {
    movimientos.insert(movimientos.begin(), RCCTipo{.Doc = alumno.Doc,
                                                    .Flia = alumno.NFlia,
                                                    .Fecha = param_.FPago,
                                                    .Codigo = ccDebito,
                                                    .Cuota = param_.Cuota,
                                                    .Importe = Liquida(alumno, kCuotaEntera).Total()});
  }
  // Another workstation may have charged the fee meanwhile; the charge's number is drawn only once it may be written.
  const auto sinDebito = [&](std::vector<RCCTipo>& aGrabar) {
    if (BuscaDebito(alumno.Doc, param_.Cuota)) return false;
    if (normal) aGrabar.front().NDebito = kContadorDeDebitos.Toma();
    return true;
  };
  return GrabaPagoOAvisa(movimientos, sinDebito);
}

}  // namespace

void PagosAdelantados(TipodePago tipo) {
  const Ventana ventana({4, 3, 77, 23}, tipo == TipodePago::PagoAd_Normal
                                            ? " Pago de Aranceles (Cuotas Adelantadas) "
                                            : " Pago de Aranceles (Cuotas Adelantadas S.A.R) ");
  // Built after the window, as its constructor already draws in it.
  PagoAdelantado pago(tipo);
  pago.Atiende();
}

}  // namespace tizaro
