#include "fees/cashier/debitos_sar.h"

#include <vector>

#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "fees/cashier/avisos_de_cobro.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/forms/form.h"
#include "ui/impresion/listado.h"
#include "ui/mensajes.h"
#include "util/contador.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

struct Parametros {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  int NroCuota = 0;
  int AnioCuota = CicloDe(AnioDe(Ciclo_Actual));  // as typed: two digits, or the ciclo itself
  Cuota ACuota() const { return {NroCuota, AnioDeCuota(AnioCuota).value_or(AnioDe(Ciclo_Actual))}; }
};

bool InParametros(Parametros& parametros) {
  Form form;
  form.Add<FDate>({2, 2}, " Cuotas pagadas desde Fecha : ", parametros.FInicial);
  form.Add<FDate>({40, 2}, " Hasta Fecha : ", parametros.FFinal);
  const FByte& numero = form.Add<FByte>({2, 4}, " Débito a Valor Cuota Nro.  : "_cp, parametros.NroCuota, 0, 14);
  form.Add<FByte>(numero.Tras(), " / ", parametros.AnioCuota, 0, 189).Valida([](int anio) {
    return AnioDeCuota(anio).has_value();
  });
  return PideParametros(form, {.x = 15, .y = 9, .separacion = 13});
}

enum class Resultado { Grabado, YaDebitada, Retenido, Rechazado };  // Retenido: another workstation holds the payment

// The charge of one payment's fee, and the payment made full when it covers it: both or neither.
Resultado Debita(const RCCTipo& pago, double importe) {
  Transaccion transaccion(*Db);
  if (BuscaDebito(pago.Doc, pago.Cuota)) return Resultado::YaDebitada;
  if (isCero(FRd(pago.Importe - importe, RConfig.Decimales))) {
    RCCTipo completo = pago;
    completo.Codigo = ccPago;
    completo.Importe = importe;
    if (!CC.Refo(pago, completo)) return CC.Bloqueada() ? Resultado::Retenido : Resultado::Rechazado;
  }
  const RCCTipo debito{.Doc = pago.Doc,
                       .Flia = pago.Flia,
                       .Fecha = pago.Fecha,
                       .Codigo = ccDebito,
                       .Cuota = pago.Cuota,
                       .NDebito = kContadorDeDebitos.Toma(),
                       .Importe = importe};
  if (!CC.Graba(debito)) return Resultado::Rechazado;
  transaccion.Commit();
  return Resultado::Grabado;
}

// False when a file failed: the run stops there, and the debits written before it stay.
bool Debita(const Parametros& parametros) {
  std::vector<RCCTipo> pagos;
  for (const RCCTipo& movimiento : CC.Por(IdxCCFecha).Entre(parametros.FInicial, parametros.FFinal)) {
    if (movimiento.Codigo != ccParcial) continue;
    WriteCStr({2, 6}, " Buscando en Fecha ........ : ~" + MFecha(movimiento.Fecha) + "~ ");
    pagos.push_back(movimiento);
  }
  if (pagos.empty()) {
    AvisaEnVentana(avisos::kSinPagosSAR);
    return true;
  }

  Tarifario tarifario;
  int grabados = 0;
  int rechazados = 0;
  for (const RCCTipo& pago : pagos) {
    if (BuscaDebito(pago.Doc, pago.Cuota)) continue;
    // Without a level this year the student has no prices to charge.
    const std::optional<TAlumno> alumno = Alumno.Busca(pago.Doc, {Al_Completo, Ciclo_Actual});
    if (!alumno || !alumno->CLInfo.contains(Ciclo_Actual) || alumno->Info(Ciclo_Actual).Nivel == 0) continue;
    WriteStr({2, 6}, " Débito en Alumno (Niv/Leg) : "_cp + StrL(alumno->Info(Ciclo_Actual).Nivel) + " / " +
                         StrL(alumno->Info(Ciclo_Actual).Legajo, 4) + " " + UsingS(alumno->Nombre, 30));
    const double importe =
        tarifario.Liquida(*alumno, pago.Cuota, {.valor = parametros.ACuota(), .ciclo = Ciclo_Actual}).Total();
    Resultado resultado = Resultado::Rechazado;
    if (!IntentaConArchivos([&] { resultado = Debita(pago, importe); })) return false;
    if (resultado == Resultado::Grabado) ++grabados;
    if (resultado == Resultado::Retenido) ShowLock(CC.QuienBloquea());
    if (resultado == Resultado::Retenido || resultado == Resultado::Rechazado) ++rechazados;
  }
  if (rechazados > 0) {
    const std::string texto = FormatStr(avisos::kDebitosRechazados.texto, rechazados);
    AvisaEnVentana({avisos::kDebitosRechazados.lugar, texto});
  } else if (grabados == 0) {
    AvisaEnVentana(avisos::kDebitosExistentes);
  }
  return true;
}

}  // namespace

void Deb_Auto_SAR() {
  const Ventana ventana({4, 12, 77, 23}, " Débito Automático de Cuotas S.A.R. "_cp);
  Parametros parametros;
  // After a file that failed the run is back at its parameters, to be started again once the disk works.
  while (InParametros(parametros)) {
    if (Debita(parametros)) return;
  }
}

}  // namespace tizaro
