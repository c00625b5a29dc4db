/*
 * Prepares one fee for ActualizaDeuda by gathering both fees' due dates and a way to price the
 * charge, and holds the attendance test and the student's printed number that go with such lists.
 */
#include "fees/reports/deuda_actualizada.h"

#include <optional>

#include "tables/students/alumnos.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {

bool Concurre(const TAlumno& alumno, Fecha fecha) {
  // Someone whose leaving date is `fecha` itself no longer attends.
  return alumno.Info(Ciclo_Actual).Nivel != 0 && (alumno.FEgreso == 0 || alumno.FEgreso > fecha);
}

std::string NivelYLegajo(const TAlumno& alumno) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  // Both forms take 8 columns, so a longer document keeps its last 8 digits: 123456789 gives
  // 23456789.
  return info.Nivel != 0 ? StrL(info.Nivel, 3) + StrL(info.Legajo, 5) : StrL(alumno.Doc.Numero % 100'000'000, 8);
}

DeudaActualizada ActualizaCuota(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo,
                                const ReglaDeActualizacion& regla, PrecioConVencimientos vencimientos) {
  const VencimientoTipo& propios = tarifario.Vencimientos(cuota);
  const VencimientoTipo& delValor = tarifario.Vencimientos(regla.aValor);
  const VencimientoTipo& conQuePrecia = vencimientos == PrecioConVencimientos::DelValor ? delValor : propios;
  const CuotaAdeudada adeudada{
      .cuota = cuota, .saldo = saldo.Saldo, .vencimiento = propios[1].Fecha, .vencimientoDelValor = delValor[1].Fecha};
  // Passed as a function, so nothing is priced unless ActualizaDeuda calls it. There is no charge
  // when the student had no level in the fee's own year or the chosen due dates lack the first.
  const auto cargo = [&]() -> std::optional<double> {
    if (alumno.Info(cuota.Ciclo()).Nivel == 0 || conQuePrecia[1].Fecha == 0) return std::nullopt;
    return tarifario
        .Liquida(alumno, cuota, {.valor = regla.aValor, .vencimientos = conQuePrecia, .porcentaje = saldo.Porc_Pago})
        .Total();
  };
  return ActualizaDeuda(regla, adeudada, cargo);
}

}  // namespace tizaro
