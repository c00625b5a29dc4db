/*
 * Prices a charged fee at the cash desk and shows the result or prints its receipt. Both ImRecibo
 * and ImPantalla start from CalculaCobro, so the screen and the paper follow the same pricing.
 * With a means of payment, ImRecibo has InPago confirm and record the movements before printing;
 * with pgNo it draws a receipt number and prints, recording no payment. CuotaEnCaja carries the
 * state in and out: its balance must be read beforehand, and it gets back the receipt number, or a
 * percentage reset to 0 when the balance is exceeded.
 */
#include "fees/cashier/recibo_de_caja.h"

#include "fees/billing/recibo.h"
#include "fees/calc/tarifario.h"
#include "fees/cashier/avisos_de_cobro.h"
#include "fees/cashier/cajas_de_vencimiento.h"
#include "fees/cashier/graba_pago.h"
#include "shapes/avisos.h"
#include "tables/students/familias.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"
#include "util/contador.h"
#include "util/fechas.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kLargoDeObservacion = 50;

// The confirmation window's record.
struct Confirmacion {
  std::string Cheq;
  std::string Banc;
  std::string Tarj;
  int LPago = lpCaja;
  double RecDoc = 0;  // the documents' interest
};

// The form goes on using the place and the list of names by reference, so both must outlive it.
void AgregaLugar(Form& form, int& lugar, const RLuPagoTipo& lugares) {
  form.Add<FByte>({2, 6}, " Lugar de Pago  : ", lugar, 1, MaxLuPago).Describe([&lugares](int valor) {
    return UsingS(lugares[valor], 20);
  });
}

// False after ESC.
bool Confirma(const CuotaEnCaja& cuota, TipoPago tipo, Confirmacion& confirmacion) {
  constexpr int kLargoDeCheque = 15;
  constexpr int kLargoDeTarjeta = 31;
  const Ventana ventana({12, 11, 68, 22}, " Confirmación de Pago "_cp, kInverso, kInverso);
  WriteStr({2, 9}, "    F2: Confirma Pago e Imprime      ESC: Sale ", kInverso);
  Form form;
  switch (tipo) {
    // Nothing to confirm; ImRecibo does not come here with this kind.
    case TipoPago::pgNo: return true;
    case TipoPago::pgChEfectivo:
      form.Add<FStr>({2, 2}, " Cheque Número. : "_cp, confirmacion.Cheq, kLargoDeCheque);
      form.Add<FStr>({2, 4}, " Banco          : ", confirmacion.Banc, kLargoDeCheque);
      AgregaLugar(form, confirmacion.LPago, cuota.lugares);
      break;
    case TipoPago::pgTarjeta:
      // The place and the family's card are suggestions the user can change; with no family found
      // the card starts empty.
      confirmacion.LPago = lpDebAuto;
      if (const std::optional<RFliaTipo> familia = Flia.Busca(cuota.alumno.NFlia))
        confirmacion.Tarj = Corta("VISA B.C.A. " + familia->Debito_Tarjeta, kLargoDeTarjeta);
      form.Add<FStr>({2, 2}, " Tarjeta Créd.  : "_cp, confirmacion.Tarj, kLargoDeTarjeta);
      AgregaLugar(form, confirmacion.LPago, cuota.lugares);
      break;
    case TipoPago::pgDocumento:
      // Fixed: this kind gets no field for the place.
      confirmacion.LPago = lpDocumento;
      form.Add<FImporte>({2, 2}, " Importe Interés  : "_cp, confirmacion.RecDoc, 12, 2);
      break;
  }
  return form.Confirma();
}

int CodigoDePago(const CuotaEnCaja& cuota) {
  // Paying off a balance is coded so whatever the percentage, unlike CodigoDePago in
  // pago_de_cuotas.cpp, where the whole fee is tested first.
  if (cuota.pagoSaldo) return ccSaldo;
  return cuota.param.Porc_Pago == kCuotaEntera ? ccPago : ccParcial;
}

// The movements of the payment, the payment itself last.
std::vector<RCCTipo> Movimientos(const CuotaEnCaja& cuota, const Cobro& cobro, TipoPago tipo,
                                 const Confirmacion& confirmacion) {
  const int decimales = RConfig.Decimales;
  std::vector<RCCTipo> movimientos = cobro.movimientos;
  const RCCTipo base{.Fecha = GetFecha(), .Cuota = cuota.param.Cuota};
  double pago = cobro.Total();
  if (tipo == TipoPago::pgDocumento) {
    // This reference is good until the next emplace_back, which may move the vector's elements.
    // The interest gets its own movement and is also paid: 100 with 5 of interest gives an
    // interest of 5 and a payment of 105.
    RCCTipo& interes = movimientos.emplace_back(base);
    interes.Codigo = ccIntxDoc;
    interes.Importe = FRd(confirmacion.RecDoc, decimales);
    pago = FRd(pago + confirmacion.RecDoc, decimales);
  }
  RCCTipo& pagado = movimientos.emplace_back(base);
  pagado.Codigo = CodigoDePago(cuota);
  pagado.Importe = pago;
  // No receipt number yet: InPago puts it in once the payment may be written.
  FirmaMovimientos(
      movimientos, cuota.alumno,
      {.NDebito = cuota.saldo.NDebito, .LPago = tipo == TipoPago::pgDocumento ? lpDocumento : confirmacion.LPago});
  return movimientos;
}

// Records the payment under the receipt's number. False, after saying why, when nothing was recorded.
bool InPago(CuotaEnCaja& cuota, const Cobro& cobro, TipoPago tipo, DatosDeRecibo& datos, Numerador& recibos) {
  Confirmacion confirmacion;
  if (!Confirma(cuota, tipo, confirmacion)) return false;
  switch (tipo) {
    case TipoPago::pgNo: break;
    case TipoPago::pgChEfectivo:
      datos.Cheque = confirmacion.Cheq;
      datos.Banco = confirmacion.Banc;
      break;
    case TipoPago::pgTarjeta: datos.Tarjeta = confirmacion.Tarj; break;
    case TipoPago::pgDocumento: datos.Tarjeta = "DOCUMENTOS."; break;
  }

  // Another workstation may have taken a payment of this fee while the window was open.
  const auto sigueIgual = [&](std::vector<RCCTipo>& movimientos) {
    // cuota.saldo must have been read under this same rule, or the comparison could refuse a fee
    // that has not changed.
    const SaldoDeCuota ahora = CheqSaldo(cuota.alumno.Doc, cuota.param.Cuota, kReglaDeCaja);
    if (!ahora.Debitada || !isCero(ahora.Saldo - cuota.saldo.Saldo)) return false;
    // Drawn after the check, so a payment refused there uses up no number. The same number goes to
    // the receipt and to each of its movements.
    datos.Nro_Recibo = recibos.Siguiente();
    for (RCCTipo& movimiento : movimientos) movimiento.RecNro = datos.Nro_Recibo;
    return true;
  };
  return GrabaPagoOAvisa(Movimientos(cuota, cobro, tipo, confirmacion), sigueIgual) == Grabacion::Hecha;
}

std::string Observacion(const CuotaEnCaja& cuota) {
  const RParamTipo& param = cuota.param;
  std::string observacion = LeyendaDePagoParcial(param.Porc_Pago);
  // An empty legend means there is no partial payment to describe, and then neither the full stop
  // nor SALDO is added.
  if (!observacion.empty()) observacion += cuota.pagoSaldo ? " - SALDO." : ".";
  return observacion + LeyendaDeValor(param.Cuota, param.ValorOrig);
}

}  // namespace

std::optional<Cobro> CalculaCobro(CuotaEnCaja& cuota) {
  RParamTipo& param = cuota.param;
  const TAlumno& alumno = cuota.alumno;
  Tarifario tarifario;
  // The level in the fee's own cycle, which need not be the student's present one.
  const int nivel = alumno.Info(param.Cuota.Ciclo()).Nivel;
  DatosDeCobro datos{.codigo = CodigoDeCuota(alumno, param.Cuota),
                     .original = tarifario.TarifaDe(nivel, param.Cuota, param.ValorOrig),
                     .actual = tarifario.TarifaDe(nivel, param.Cuota, param.ValorCuota),
                     .becas = tarifario.Becas(),
                     .nombres = cuota.nombres,
                     .saldo = cuota.saldo.Saldo,
                     .pagoSaldo = cuota.pagoSaldo,
                     .hoy = GetFecha(),
                     .decimales = RConfig.Decimales};
  // Asked before pricing, as the answer is one of its inputs.
  if (PreguntaDescuento(datos.codigo, datos.hoy, param.FVto))
    datos.descuentoFueraDeTermino =
        MensajeConf(" ATENCION !!! ",
                    "Esta cuota poseía descuento por pago en término. Ingrese [S] si desea realizarlo aún después "
                    "del vencimiento."_cp);
  Cobro cobro = CalculaCuota(param, datos);
  if (cobro.excedeSaldo) {
    AvisaEnVentana(avisos::kSuperaElSaldo);
    // Written to the caller's record, so the percentage that went over the balance is not kept.
    param.Porc_Pago = 0;
    return std::nullopt;
  }
  // A fee charged at nothing, or at another fee's value and so priced at nothing on its own.
  if (cobro.SinImporte()) {
    AvisaImporteCero();
    return std::nullopt;
  }
  return cobro;
}

bool ImRecibo(CuotaEnCaja& cuota, TipoPago tipo) {
  const std::optional<Cobro> cobro = CalculaCobro(cuota);
  if (!cobro) return false;
  RParamTipo& param = cuota.param;
  DatosDeRecibo datos{.Cuota = param.Cuota,
                      .Nivel = cuota.alumno.Info(param.Cuota.Ciclo()).Nivel,
                      .Nro_Debito = cuota.saldo.NDebito,
                      .Texto = LeeTexto(),
                      .Observ = Observacion(cuota)};
  Numerador recibos(kContadorDeRecibos, cuota.reciboPropuesto, param.Nro_Recibo);
  if (tipo == TipoPago::pgNo) {
    // If the number cannot be drawn, nothing is printed.
    if (!IntentaConArchivos([&] { datos.Nro_Recibo = recibos.Siguiente(); })) return false;
  } else {
    if (!InPago(cuota, *cobro, tipo, datos, recibos)) return false;
    // Receipts with a recorded payment carry the mark. The text is first fitted to a fixed width
    // so that the mark's place does not depend on its length.
    datos.Observ = UsingS(datos.Observ, kLargoDeObservacion) + "[X]";
  }
  param.Nro_Recibo = datos.Nro_Recibo;
  // By now the payment, if there is one, is recorded, and it stands whatever happens to the
  // printing.
  Impre_Recibo(cuota.alumno, cobro->liquidada, datos);
  return true;
}

void ImPantalla(CuotaEnCaja& cuota) {
  // May ask about the lapsed discount and may reset the percentage, just as for a receipt.
  const std::optional<Cobro> cobro = CalculaCobro(cuota);
  if (!cobro) return;
  const RParamTipo& param = cuota.param;
  const Ventana ventana({3, 7, 78, 23});
  WriteStr({1, 1}, "      Concepto            Importe 100%       Beca/Dto.      Total ");
  Regla(2);
  Regla(13);
  WriteCStr({1, 15}, "                                 ~ESC~: Sale");
  MuestraLineas(cobro->liquidada.LiqVec);
  std::string leyenda = LeyendaDePagoParcial(param.Porc_Pago);
  // The same wording that Observacion gives the receipt, here indented.
  if (!leyenda.empty()) leyenda = "   " + leyenda + (cuota.pagoSaldo ? " - SALDO." : ".");
  WriteStr({1, 12}, leyenda + LeyendaDeValor(param.Cuota, param.ValorOrig));
  WriteStr({55, 14}, " [ " + Using(cobro->Total(), kAnchoDeLinea, RConfig.Decimales) + " ] ", kInverso);
  EsperaUnaDe({CEsc});
}

}  // namespace tizaro
