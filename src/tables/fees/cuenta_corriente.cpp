#include "tables/fees/cuenta_corriente.h"

#include <algorithm>
#include <tuple>

#include "platform/reloj.h"
#include "tables/diseno.h"

namespace tizaro {

namespace {

void ColumnasDeMovimiento(Diseno& t, RCCTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.D("FECHA", r.Fecha);
  t.S("CODIGO", r.Codigo);
  t.S("CUOTA", r.Cuota);
  t.S("FLIA", r.Flia);
  t.N("NDEBITO", r.NDebito);
  t.N("RECNRO", r.RecNro);
  t.Moneda("IMPORTE", r.Importe);
  t.S("LPAGO", r.LPago);
}

int CentesimasDelDia(HoraDelDia hora) {
  return ((hora.hora * 60 + hora.minuto) * 60 + hora.segundo) * 100 + hora.centesimas;
}

int ComoHHMMSScc(int centesimas) {
  const int segundos = centesimas / 100;
  return segundos / 3600 * 1'000'000 + segundos / 60 % 60 * 10'000 + segundos % 60 * 100 + centesimas % 100;
}

}  // namespace

Tabla<RCCTipo> CC("CTACTE", [](Diseno& t, RCCTipo& r) {
  ColumnasDeMovimiento(t, r);
  t.Indice(IdxCCFlia);
  t.Indice(IdxCCFecha);
  t.Indice(IdxCCCodi);
  t.Indice(IdxCCCuota);
});

Tabla<RLogCCTipo> LogCC("LOGCC", [](Diseno& t, RLogCCTipo& r) {
  t.D("LOG_FECHA", r.LOG_FECHA);
  t.N("LOG_HORA", r.LOG_HORA);
  t.A("LOG_OPERACION", r.LOG_OPERACION);
  t.A("LOG_MAQUINA", 20, r.LOG_MAQUINA);
  t.A("LOG_USUARIO", 10, r.LOG_USUARIO);
  ColumnasDeMovimiento(t, r.LogRec);
});

std::vector<RCCTipo> OrdenaPorCuota(std::vector<RCCTipo> movimientos) {
  std::ranges::stable_sort(movimientos, {}, [](const RCCTipo& r) { return std::tie(r.Doc, r.Cuota, r.Codigo); });
  return movimientos;
}

bool LogOperacion(const RCCTipo& movimiento, char operacion, std::string_view usuario) {
  RLogCCTipo fila{.LOG_FECHA = GetFecha(),
                  .LOG_OPERACION = operacion,
                  .LOG_MAQUINA = GetMachineName(),
                  .LOG_USUARIO = std::string(usuario),
                  .LogRec = movimiento};
  // The time is the key, so an entry whose hundredth of a second is taken goes to the next one.
  for (int centesimas = CentesimasDelDia(HoraDelSistema());; ++centesimas) {
    fila.LOG_HORA = ComoHHMMSScc(centesimas);
    if (LogCC.Graba(fila) || LogCC.LastErr() != kPxClaveRepetida) return LogCC.Existe();
  }
}

}  // namespace tizaro
