/*
 * Takes a payment against a fee that is already charged and still owes something. Atiende loops
 * over the payment form and the student; Cobra reads the balance, Seleccionavenc prices the fee
 * into liquidada_ and asks for a due date, and ImPantalla shows the result and has Graba write it.
 * That first balance is handed down the chain, because it gives what stays owed and is compared
 * with a fresh one just before writing. CalculaRecargo keeps the arithmetic apart from the screen,
 * and the advance payments use it too.
 */
#include "fees/cashier/pago_de_cuotas.h"

#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "fees/cashier/avisos_de_cobro.h"
#include "fees/cashier/cajas_de_vencimiento.h"
#include "fees/cashier/graba_pago.h"
#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "ui/forms/form.h"
#include "ui/teclas.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {

// Each movement is added to `saldo` with its own sign and the payment is then taken off, so a
// surcharge charged and paid together cancels out. With 100 owed, 100 due at the first date and
// 110 at the second, box 2 gives a surcharge of 10, a payment of 110 and a balance of 100 + 10 -
// 110 = 0.
PagoAlVencimiento CalculaRecargo(const CuotaLiquidada& liquidada, int caja, const AjustesDeAtraso& ajustes, Cuota cuota,
                                 Fecha fecha, double saldo, int decimales) {
  PagoAlVencimiento pago{.pago = liquidada.Total()};
  const auto agrega = [&](int codigo, double importe) {
    pago.movimientos.push_back({.Fecha = fecha, .Codigo = codigo, .Cuota = cuota, .Importe = importe});
  };
  // Boxes 2 and 3 take the codes 1 and 2. The movement is added even when the difference is nil,
  // and both payment screens count on that when they read the first movement.
  if (caja > 1 && caja < kCajaDeAtraso) {
    agrega(caja - 1, FRd(liquidada.TxVenc[caja].RTotal - liquidada.Total(), decimales));
    pago.pago = liquidada.TxVenc[caja].RTotal;
  } else if (caja == kCajaDeAtraso) {
    // Rounding leaves no movement, so it shows up in the balance instead: 100.40 owed and due,
    // with a rounding of -0.40, is paid with 100.00 and leaves 0.40.
    pago.pago += ajustes.redondeo;
    if (ajustes.actualizacion != 0) {
      agrega(ccRecxAct, ajustes.actualizacion);
      pago.pago += ajustes.actualizacion;
    }
    if (ajustes.interes != 0) {
      agrega(ccRecxMora, ajustes.interes);
      pago.pago += ajustes.interes;
    }
  }
  // Taken before the discount, so a fee of 100 with a discount of 100 still counts as having an
  // amount and is recorded with a payment of 0.
  pago.bruto = FRd(pago.pago, decimales);
  if (caja == kCajaDeAtraso && ajustes.descuento != 0) {
    agrega(ccDescto, ajustes.descuento);
    pago.pago = FRd(pago.pago - ajustes.descuento, decimales);
  }
  for (const RCCTipo& movimiento : pago.movimientos) saldo = FRd(saldo + movimiento.ImporteConSigno(), decimales);
  pago.saldo = FRd(saldo - pago.pago, decimales);
  return pago;
}

// At 50 %, a payment that clears the fee is coded ccSaldo and one that leaves something owed
// ccParcial. The comparison with the whole fee is exact, so the percentage must come already
// rounded, as Atiende leaves it.
int CodigoDePago(double porcentaje, double saldoRestante) {
  if (porcentaje == kCuotaEntera) return ccPago;
  return isCero(saldoRestante) ? ccSaldo : ccParcial;
}

namespace {

struct ParametrosDePago {
  int LPago = lpCaja;
  CuotaTipo Cuota;
  CuotaTipo ValorOrig;
  double Porc_Pago = kCuotaEntera;
  Fecha FPago = 0;
};

class PagoDeCuotas {
 public:
  PagoDeCuotas();
  void Atiende();

 private:
  void Cobra(const TAlumno& alumno);
  void Seleccionavenc(const TAlumno& alumno, const SaldoDeCuota& saldo);
  bool ImPantalla(const TAlumno& alumno, const SaldoDeCuota& saldo, int caja);
  void MuestraTotales(const PagoAlVencimiento& pago) const;
  Grabacion Graba(const TAlumno& alumno, const SaldoDeCuota& saldo, const PagoAlVencimiento& pago);
  std::optional<AjustesDeAtraso> PideAjustes(int fila) const;

  // Read as the command opens: a name changed at another workstation shows the next time.
  const RCodigoTipo nombres_ = LeeCodigo();
  const RLuPagoTipo lugares_ = LeeLuPago();
  ParametrosDePago param_;
  int recibo_ = 0;
  CuotaLiquidada liquidada_;
  Form form_{Fin_Enter};
  TNCInt campoDeRecibo_{{37, 11}, " Nro. de Recibo  : ", recibo_, false};
  PedidoDeAlumno pedido_;
};

PagoDeCuotas::PagoDeCuotas()
    : pedido_({.documento = {2, 7},
               .legajo = {37, 7},
               .marca = Punto{59, 2},
               .nombre = Punto{23, 9},
               .filaDeAyuda = kFilaDeTeclasDePago,
               .porLegajo = true}) {
  param_.Cuota = param_.ValorOrig = Cuota::DelCiclo(0, Ciclo_Actual);
  form_.Add<FByte>({2, 2}, " Lugar de Pago     : ", param_.LPago, 1, MaxLuPago).Describe([this](int lugar) {
    return UsingS(lugares_[lugar], 20);
  });
  Field& cuota = form_.Add<TCuota>({2, 3}, " Cuota Nro.        : ", param_.Cuota);
  Field& valor = form_.Add<TCuota>({37, 3}, " Valor Original  : ", param_.ValorOrig);
  form_.Add<FReal>({2, 4}, " Porcent. de Pago  : ", param_.Porc_Pago, 8, 4);
  form_.Add<FDate>({37, 4}, " Fecha de Pago   : ", param_.FPago);
  // Leaving the fee field copies the fee to the value field, so a fee is priced at its own value
  // unless another is typed afterwards. Going through the fee field again undoes such a choice.
  form_.PostEdit = [&cuota, &valor, this](Field& campo, char& tecla) {
    if (&campo != &cuota || tecla == CEsc) return;
    param_.ValorOrig = param_.Cuota;
    valor.Show();
  };
  Regla(5);
  Regla(10);
  WriteStr({2, 9}, " Apellido y Nombre : ");
  WriteStr({2, 11}, " Recibo Nro.       :          ");
}

// Place, date and value carry over to the next payment, while the percentage and the receipt start
// afresh. The fee keeps its number but returns to the current cycle.
void PagoDeCuotas::Atiende() {
  while (true) {
    Cajitas();
    param_.Porc_Pago = kCuotaEntera;
    param_.Cuota = Cuota::DelCiclo(param_.Cuota.Nro(), Ciclo_Actual);
    recibo_ = 0;
    form_.Show();
    pedido_.Borra();
    campoDeRecibo_.Show();
    WriteStr({23, 11}, Spc(5));
    TeclasDeLaFormaDePago();
    if (form_.EditaHasta({CSave, CEsc}) == CEsc) return;
    // The percentage is later compared with the whole fee by plain equality, so it is rounded
    // first: 99.99996 becomes 100.
    param_.Porc_Pago = FRd(param_.Porc_Pago, 4);
    if (const std::optional<TAlumno> alumno = PideAlumnoDelPago(pedido_)) Cobra(*alumno);
  }
}

// One rule for the balance read at the start and for the check in Graba: under two different rules
// the figures could differ with no new payment, and the write would be refused.
ReglaDeSaldo ReglaDePago() { return {.sumaConDebitoCero = true, .decimales = RConfig.Decimales}; }

void PagoDeCuotas::Cobra(const TAlumno& alumno) {
  const SaldoDeCuota saldo = CheqSaldo(alumno.Doc, param_.Cuota, ReglaDePago());
  if (!saldo.Debitada) return AvisaEnVentana(avisos::kSinDebito);
  if (isCero(saldo.Saldo)) return AvisaEnVentana(avisos::kCancelada);
  Seleccionavenc(alumno, saldo);
}

void PagoDeCuotas::Seleccionavenc(const TAlumno& alumno, const SaldoDeCuota& saldo) {
  WriteStr({23, 11}, StrL(saldo.NDebito, 5), kBrillante);
  while (campoDeRecibo_.Edit() != CEnter) {
  }
  Tarifario tarifario;
  // Amounts come from the fee typed as original value, due dates from the fee being paid.
  liquidada_ = tarifario.Liquida(alumno, param_.Cuota,
                                 {.valor = param_.ValorOrig,
                                  .vencimientos = tarifario.Vencimientos(param_.Cuota),
                                  .porcentaje = param_.Porc_Pago});
  if (const std::optional<int> caja = EligeVencimiento(liquidada_, true)) ImPantalla(alumno, saldo, *caja);
}

// An abandoned form gives no adjustments, and ImPantalla goes on with zeros: the payment is then
// the first due date's amount, not a cancelled operation.
std::optional<AjustesDeAtraso> PagoDeCuotas::PideAjustes(int fila) const {
  const int decimales = RConfig.Decimales;
  AjustesDeAtraso ajustes;
  Form form;
  form.Add<FImporte>({4, fila}, "Ajuste x Redondeo          ", ajustes.redondeo, 10, decimales);
  form.Add<FImporte>({4, fila + 1}, ConCuota(nombres_, ccRecxAct, param_.Cuota), ajustes.actualizacion, 10, decimales);
  form.Add<FImporte>({4, fila + 2}, ConCuota(nombres_, ccRecxMora, param_.Cuota), ajustes.interes, 10, decimales);
  form.Add<FImporte>({4, fila + 3}, ConCuota(nombres_, ccDescto, param_.Cuota), ajustes.descuento, 10, decimales);
  if (form.Confirma()) return ajustes;
  form.Show({4, fila, 60, fila + 3});
  return std::nullopt;
}

// True once the payment is recorded.
bool PagoDeCuotas::ImPantalla(const TAlumno& alumno, const SaldoDeCuota& saldo, int caja) {
  const int decimales = RConfig.Decimales;
  const Ventana ventana({3, 6, 78, 23});
  WriteStr({1, 1}, "      Concepto            Importe 100%       Beca/Dto.      Total ");
  for (const int fila : {2, 13, 15}) Regla(fila);
  WriteCStr({1, 16}, "  ~F2~: Confirma Pago           ~ESC~: Sale");
  WriteStr({42, 13}, "┬"_cp);
  WriteStr({42, 14}, "│ Total ... "_cp);
  WriteStr({42, 15}, "┼"_cp);
  WriteStr({42, 16}, "│ Saldo ... "_cp);
  const int fila = MuestraLineas(liquidada_.LiqVec);
  // Held at row 8 at most, so that the four adjustment rows end at 11, above the rule on row 13.
  const int filaExtra = std::min(fila + 1, 8);
  AjustesDeAtraso ajustes;
  if (caja == kCajaDeAtraso) ajustes = PideAjustes(filaExtra).value_or(AjustesDeAtraso{});
  const PagoAlVencimiento pago =
      CalculaRecargo(liquidada_, caja, ajustes, param_.Cuota, param_.FPago, saldo.Saldo, decimales);
  if (caja > 1 && caja < kCajaDeAtraso) {
    const Cifra importe = Using(pago.movimientos.front().Importe, kAnchoDeLinea, decimales);
    WriteStr({1, filaExtra}, "   " + ConCuota(nombres_, caja - 1, param_.Cuota) + importe + Spc(17) + importe);
  }
  MuestraTotales(pago);
  if (pago.SinImporte()) {
    AvisaImporteCero();
    return false;
  }
  // isCero keeps a leftover of rounding from counting as an overpayment.
  if (pago.saldo < 0 && !isCero(pago.saldo)) {
    AvisaEnVentana(avisos::kExcedeLaDeuda);
    return false;
  }
  return ConfirmaPago([&] { return Graba(alumno, saldo, pago); });
}

// What is paid now and what stays owed, and whether that settles the fee.
void PagoDeCuotas::MuestraTotales(const PagoAlVencimiento& pago) const {
  const int decimales = RConfig.Decimales;
  WriteStr({55, 14}, " [ " + Using(pago.pago, kAnchoDeTotal, decimales) + " ] ", kInverso);
  const std::string porcentaje = StrReal(param_.Porc_Pago, 8, 4);
  // A balance below zero gets no caption here; ImPantalla refuses such a payment after showing the
  // figures.
  if (isCero(pago.saldo)) {
    const std::string leyenda =
        param_.Porc_Pago == kCuotaEntera ? "PAGO TOTAL (100.00 %) - " : "PAGO PARCIAL (" + porcentaje + " %). - ";
    WriteStr({2, 14}, leyenda);
    WriteStr({2 + Largo(leyenda), 14}, "CANCELADO", kNormal | kParpadeo);
  } else if (pago.saldo > 0) {
    WriteStr({2, 14}, "PAGO PARCIAL (" + porcentaje + " %).");
  }
  WriteStr({55, 16}, " [ " + Using(pago.saldo, kAnchoDeTotal, decimales) + " ] ",
           isCero(pago.saldo) ? kInverso | kParpadeo : kInverso);
}

Grabacion PagoDeCuotas::Graba(const TAlumno& alumno, const SaldoDeCuota& saldo, const PagoAlVencimiento& pago) {
  std::vector<RCCTipo> movimientos = pago.movimientos;
  movimientos.push_back({.Fecha = param_.FPago,
                         .Codigo = CodigoDePago(param_.Porc_Pago, pago.saldo),
                         .Cuota = param_.Cuota,
                         .Importe = pago.pago});
  FirmaMovimientos(movimientos, alumno, {.NDebito = saldo.NDebito, .RecNro = recibo_, .LPago = param_.LPago});
  // Another workstation may have recorded a payment of the fee since it was read.
  return GrabaPagoOAvisa(movimientos, [&](std::vector<RCCTipo>&) {
    const SaldoDeCuota ahora = CheqSaldo(alumno.Doc, param_.Cuota, ReglaDePago());
    // A balance read as 100 that is now 60 stops the write, as does a charge that is gone.
    return ahora.Debitada && isCero(ahora.Saldo - saldo.Saldo);
  });
}

}  // namespace

void Pagos() {
  const Ventana ventana({4, 3, 77, 23}, " Pago de Cuotas Debitadas (Total o Parcial) ");
  PagoDeCuotas pago;
  pago.Atiende();
}

}  // namespace tizaro
