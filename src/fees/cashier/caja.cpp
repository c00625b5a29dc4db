#include "fees/cashier/caja.h"

#include "fees/calc/tarifario.h"
#include "fees/cashier/avisos_de_cobro.h"
#include "fees/cashier/recibo_de_caja.h"
#include "fees/documents/deuda_de_familia.h"
#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "tables/students/alumnos.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"
#include "util/contador.h"
#include "util/fechas.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kFilaDeTeclas = 21;
constexpr int kDecimalesDePorcentaje = 4;
constexpr const char* kTeclasDeLaForma =
    " ~F2~:Imprime ~F6~:Pantalla ~F7~:Documentos ~F8~:Efec.Chq. ~F9~:Déb.Auto ~ESC~:Sale"_cp;

// Days late from one date to another; none when either is missing or the second is not later.
int DiasDeMora(Fecha desde, Fecha hasta) {
  if (desde == 0 || hasta == 0) return 0;
  return std::max(0, RestaDias(hasta, desde));
}

std::optional<TipoPago> TipoDeTecla(char tecla) {
  switch (tecla) {
    case CSave: return TipoPago::pgNo;
    case CF8: return TipoPago::pgChEfectivo;
    case CF9: return TipoPago::pgTarjeta;
    case CF7: return TipoPago::pgDocumento;
    default: return std::nullopt;
  }
}

class Caja {
 public:
  Caja();
  void Atiende();

 private:
  void ArmaForm();
  void NuevoPago();
  void Limpia();
  bool PidoClave();
  // The next fee of the family's batch whose student is still there; nothing after the last one.
  std::optional<TAlumno> CargaLote();
  std::optional<TAlumno> IniciaLote();
  // Until the fee on the form is dealt with, or the user leaves it.
  void Principal();
  // False when the fee on the form cannot be charged as it stands.
  bool CheqSaldo(const TAlumno& alumno);
  void CompletaVencimiento();
  CuotaEnCaja Cuota_(const TAlumno& alumno) {
    return {.alumno = alumno,
            .param = param_,
            .saldo = saldo_,
            .pagoSaldo = pagoSaldo_,
            .reciboPropuesto = propuesto_,
            .nombres = nombres_,
            .lugares = lugares_};
  }

  // A fee of the batch is checked as if its first fields had been typed: the cursor waits on the first that refuses
  // its value, or else on the days late.
  Field& AceptaCuotaDelLote();
  bool ChequeaCuota();
  void ChequeaValorCuota();
  bool ChequeaActualizado();
  void CompletaMora();

  // Read as the desk opens: a name changed at another workstation shows the next time.
  const RCodigoTipo nombres_ = LeeCodigo();
  const RLuPagoTipo lugares_ = LeeLuPago();
  RParamTipo param_;
  SaldoDeCuota saldo_;
  bool pagoSaldo_ = false;
  // What the balance payment was set for; another fee or percentage is no longer one.
  Cuota pagoSaldoCuota_;
  double pagoSaldoPorc_ = 0;
  bool cheqCC_ = false;
  std::optional<Cuota> cuotaCopiada_;  // the fee last copied into the two value fees
  VencimientoTipo vencimientos_;       // of the value fee last checked
  int propuesto_ = 0;
  std::optional<TAlumno> alumno_;
  TPagoCtaCol lote_;           // the family's fees still to collect, the one on the form first
  bool cuotaDelLote_ = false;  // one of them has just come onto the form, and is still to be checked

  Form form_;
  Field* cuota_ = nullptr;
  Field* valorOrig_ = nullptr;
  Field* valorCuota_ = nullptr;
  Field* vencimiento_ = nullptr;
  Field* actualizado_ = nullptr;
  Field* mora_ = nullptr;
  PedidoDeAlumno pedido_;
};

Caja::Caja()
    : pedido_({.documento = {2, 2},
               .legajo = {2, 4},
               .marca = Punto{59, 2},
               .nombre = Punto{21, 6},
               .filaDeAyuda = kFilaDeTeclas,
               .ayuda = "  ~F6~: Cambia Clave de Entrada  ~F7~: Selecciona Cuotas x Flia  ~ESC~: Sale ",
               .porLegajo = true}) {
  WriteStr({2, 6}, " Apellido y Nom. : ");
  Regla(7);
  Regla(9);
  ArmaForm();
}

void Caja::ArmaForm() {
  // The fee fields check the current account only while the form is edited for a payment.
  cuota_ = &form_.Add<TCuota>({2, 10}, " Cuota Nro.        : ", param_.Cuota).AlDejar([this](char& tecla) {
    if (cheqCC_ && !ChequeaCuota()) tecla = CSkip;
  });
  valorOrig_ = &form_.Add<TCuota>({2, 11}, " Valor Original    : ", param_.ValorOrig);
  valorCuota_ = &form_.Add<TCuota>({35, 11}, " A Valor Cuota  : ", param_.ValorCuota).AlDejar([this](char&) {
    if (cheqCC_) ChequeaValorCuota();
  });
  form_.Add<FReal>({2, 13}, " Porcent. de Pago  : ", param_.Porc_Pago, 8, 4);
  vencimiento_ = &form_.Add<FDate>({35, 13}, " Vencimiento    : ", param_.FVto);
  actualizado_ = &form_.Add<FDate>({2, 15}, " Actualizado al día: "_cp, param_.FActual).AlDejar([this](char& tecla) {
    if (!ChequeaActualizado()) tecla = CSkip;
  });
  mora_ = &form_.Add<FWord>({2, 16}, " Días de Mora      : "_cp, param_.DMora, 0, 9999).AlDejar([this](char&) {
    CompletaMora();
  });
  form_.Add<FReal>({35, 16}, " Interés Diario : "_cp, param_.Interes, 7, 4);
  form_.Add<FReal>({2, 17}, " Descuento (%)     : ", param_.Descuento, 6, 2);
  form_.Add<FReal>({2, 18}, " Descuento ($)     : ", param_.ImDto, 12, 2);
  form_.Add<TRadio>({35, 17}, " Tipo Descuento : ", param_.TipoDto, 3,
                    Opciones({"Otorgados", "Incobrables", "Anulación"_cp}, dtNormal));
  form_.Add<TNCInt>({2, 19}, " Desde Recibo Nro. : ", param_.Nro_Recibo, false);
}

// A new payment: everything but today's date and the counter's next receipt.
void Caja::NuevoPago() {
  const Cuota primera = Cuota::DelCiclo(0, Ciclo_Actual);
  param_ = {.Cuota = primera, .ValorOrig = primera, .ValorCuota = primera, .FActual = GetFecha()};
  IntentaConArchivos([&] { propuesto_ = kContadorDeRecibos.Propuesto(); });
  param_.Nro_Recibo = propuesto_;
  saldo_ = {};
  cheqCC_ = false;
  pagoSaldo_ = false;
  cuotaCopiada_.reset();
  vencimientos_ = {};
}

void Caja::Limpia() {
  NuevoPago();
  lote_ = {};
  BorraFila(8);
  form_.Show();
}

bool Caja::PidoClave() {
  Limpia();
  alumno_ = pedido_.Pide();
  BorraFila(kFilaDeTeclas);
  WriteCStr({1, kFilaDeTeclas}, kTeclasDeLaForma);
  return alumno_.has_value();
}

std::optional<TAlumno> Caja::IniciaLote() {
  TPagoCtaCol cuotas;
  if (!DeudaxFamilia(cuotas)) return std::nullopt;
  lote_ = std::move(cuotas);
  return CargaLote();
}

std::optional<TAlumno> Caja::CargaLote() {
  std::vector<TPagoCtaRec>& cuotas = lote_.Cuotas;
  for (; !cuotas.empty(); cuotas.erase(cuotas.begin())) {
    const TPagoCtaRec& cuota = cuotas.front();
    std::optional<TAlumno> alumno = Alumno.Busca(cuota.Doc, {Al_Completo, Ciclo_Actual});
    if (!alumno) {
      Beep();
      continue;
    }
    NuevoPago();
    param_.Cuota = cuota.Cuota;
    param_.Porc_Pago = cuota.Porc_Pago;
    pagoSaldo_ = FRd(cuota.Porc_Pago, 5) != kCuotaEntera;
    pagoSaldoCuota_ = cuota.Cuota;
    pagoSaldoPorc_ = FRd(cuota.Porc_Pago, kDecimalesDePorcentaje);
    param_.Interes = lote_.RParam.IntDiario;
    param_.FActual = lote_.RParam.AFecha;
    WriteStr({2, 8}, " Proceso de Impresión en Lote: Restan "_cp + StrL(static_cast<int64_t>(cuotas.size())) +
                         " cuotas a imprimir.");
    cuotaDelLote_ = true;
    return alumno;
  }
  return std::nullopt;
}

void Caja::Atiende() {
  pedido_.AlPulsar(CF7, [this] { return IniciaLote(); });
  while (PidoClave()) Principal();
}

void Caja::Principal() {
  while (true) {
    form_.Show();
    cheqCC_ = true;
    const char tecla = form_.Edit(std::exchange(cuotaDelLote_, false) ? AceptaCuotaDelLote() : form_.Primero());
    if (tecla == CEsc) return;
    if (const std::optional<TipoPago> tipo = TipoDeTecla(tecla)) {
      Impresion impresion = ResetImpre(Dispositivo::Lpt1);
      if (!impresion) return;
      CompletaVencimiento();
      if (!CheqSaldo(*alumno_)) {
        if (param_.Porc_Pago == 0) return;
        continue;
      }
      CuotaEnCaja cuota = Cuota_(*alumno_);
      if (ImRecibo(cuota, *tipo)) {
        // The receipt goes out, and a printer that refuses it is told, while its student is still on the form.
        impresion.FinImpre();
        if (lote_.Cuotas.size() <= 1) return;
        lote_.Cuotas.erase(lote_.Cuotas.begin());
        alumno_ = CargaLote();
        if (!alumno_) return;
        pedido_.Muestra(*alumno_);
        continue;
      }
      cheqCC_ = false;
    } else if (tecla == CBusca) {
      CompletaVencimiento();
      if (CheqSaldo(*alumno_)) {
        CuotaEnCaja cuota = Cuota_(*alumno_);
        ImPantalla(cuota);
      }
      cheqCC_ = false;
    }
  }
}

// A print key pressed before the value fee was visited finds no due date.
void Caja::CompletaVencimiento() {
  if (param_.FVto != 0) return;
  const Fecha primera = LeeVcto(param_.ValorCuota)[1].Fecha;
  param_.FVto = primera != 0 ? primera : GetFecha();
}

bool Caja::CheqSaldo(const TAlumno& alumno) {
  param_.Porc_Pago = FRd(param_.Porc_Pago, kDecimalesDePorcentaje);
  param_.Interes = FRd(param_.Interes, kDecimalesDePorcentaje);
  param_.Descuento = FRd(param_.Descuento, 2);
  param_.ImDto = FRd(param_.ImDto, RConfig.Decimales);
  if (pagoSaldo_ && (param_.Cuota != pagoSaldoCuota_ || param_.Porc_Pago != pagoSaldoPorc_)) pagoSaldo_ = false;

  saldo_ = tizaro::CheqSaldo(alumno.Doc, param_.Cuota, kReglaDeCaja);
  if (!saldo_.Debitada) {
    AvisaEnVentana(avisos::kDebitoInexistente);
    return false;
  }
  if (saldo_.Imp_Debito == 0) {
    param_.Porc_Pago = kCuotaEntera;
    return true;
  }
  if (isCero(saldo_.Saldo)) {
    AvisaEnVentana(avisos::kCancelada);
    param_.Porc_Pago = 0;
    return false;
  }
  if (param_.Porc_Pago != 0) return true;
  param_.Porc_Pago = saldo_.Porc_Pago;
  if (param_.Porc_Pago == kCuotaEntera) {
    if (PreguntaEnVentana(avisos::kSinPagosParciales)) return true;
    param_.Porc_Pago = 0;
    return false;
  }
  pagoSaldo_ = true;
  pagoSaldoCuota_ = param_.Cuota;
  pagoSaldoPorc_ = param_.Porc_Pago;
  return true;
}

Field& Caja::AceptaCuotaDelLote() {
  if (!ChequeaCuota()) return *cuota_;
  ChequeaValorCuota();
  if (!ChequeaActualizado()) return *actualizado_;
  return *mora_;
}

bool Caja::ChequeaCuota() {
  if (!BuscaDebito(alumno_->Doc, param_.Cuota)) {
    AvisaEnVentana(avisos::kDebitoInexistente);
    return false;
  }
  // Only a fee newly accepted takes its own value: one already on the form keeps what the user set.
  if (cuotaCopiada_ == param_.Cuota) return true;
  cuotaCopiada_ = param_.Cuota;
  param_.ValorOrig = param_.ValorCuota = param_.Cuota;
  valorOrig_->Show();
  valorCuota_->Show();
  return true;
}

void Caja::ChequeaValorCuota() {
  vencimientos_ = LeeVcto(param_.ValorCuota);
  param_.FVto = vencimientos_[1].Fecha;
  param_.DMora = DiasDeMora(param_.FVto, param_.FActual);
  vencimiento_->Show();
  mora_->Show();
}

// An update date is required; it gives the days late from the due date.
bool Caja::ChequeaActualizado() {
  if (param_.FActual == 0) {
    Beep();
    return false;
  }
  param_.DMora = DiasDeMora(param_.FVto, param_.FActual);
  mora_->Show();
  return true;
}

// Days late left at 0 are those from the fee's first due date to the due date on the form.
void Caja::CompletaMora() {
  if (param_.DMora != 0) return;
  param_.DMora = DiasDeMora(vencimientos_[1].Fecha, param_.FVto);
  mora_->Show();
}

}  // namespace

void ImpreAtraso() {
  const Ventana ventana({4, 2, 77, 24}, " Impresión de Recibos de Cuotas Debitadas (Total / A Cuenta) "_cp);
  Caja caja;
  caja.Atiende();
}

}  // namespace tizaro
