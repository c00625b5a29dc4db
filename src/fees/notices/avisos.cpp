#include "fees/notices/avisos.h"

#include <algorithm>
#include <tuple>

#include "fees/calc/actualizacion.h"
#include "fees/calc/saldo.h"
#include "tables/students/promesas.h"
#include "util/config.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

ItemDeAviso ItemDe(const TAlumno& alumno, int codigo, Cuota cuota, const SaldoDeCuota& saldo) {
  const TCLInfoRec& info = alumno.Info();
  return ItemDeAviso{.Codigo = codigo,
                  .Niv = info.Nivel,
                  .Leg = info.Legajo,
                  .Grd = info.Grado,
                  .Doc = alumno.Doc,
                  .Nombre = alumno.Nombre,
                  .Cuota = cuota,
                  .Importe = FRd(saldo.Saldo, RConfig.Decimales)};
}

// Whether the fee can be priced for the student: he had a level in its year, and it has a first due date.
bool TienePrecio(const TAlumno& alumno, Cuota cuota, Fecha primerVencimiento) {
  return alumno.Info(cuota.Ciclo()).Nivel != 0 && primerVencimiento != 0;
}

ItemDeAviso Normal(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo) {
  ItemDeAviso item = ItemDe(alumno, ciNormal, cuota, saldo);
  const Fecha vence = tarifario.Vencimientos(cuota)[1].Fecha;
  item.FVto_Str = MFecha(vence);
  if (TieneDescto(CodigoDeCuota(alumno, cuota)) && TienePrecio(alumno, cuota, vence)) {
    const CuotaLiquidada alDia =
        tarifario.Liquida(alumno, cuota, {.porcentaje = saldo.Porc_Pago, .conDescuento = true});
    item.RecxMora = FRd(saldo.Saldo - alDia.Total(), 6);
  }
  item.Total = item.Importe - item.RecxMora;
  return item;
}

ItemDeAviso Adeudada(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo,
                  const ParametrosDeAviso& parametros, Fecha vencimiento) {
  ItemDeAviso item = ItemDe(alumno, ciAdeudada, cuota, saldo);
  const Fecha propio = tarifario.Vencimientos(cuota)[1].Fecha;
  const Fecha delValor = tarifario.Vencimientos(parametros.AValor)[1].Fecha;
  item.FVto_Str = MFecha(propio);
  const ReglaDeActualizacion regla{.actualiza = parametros.Actual == 'S',
                                   .aValor = parametros.AValor,
                                   .recargo = parametros.Recargo == 'S',
                                   .intDiario = parametros.IntDiario,
                                   .aFecha = vencimiento,
                                   .moraDesdeElValor = true,
                                   .decimales = RConfig.Decimales,
                                   .conIgualVencimiento = true,
                                   .sinDiasNegativos = true};
  const CuotaAdeudada adeudada{
      .cuota = cuota, .saldo = saldo.Saldo, .vencimiento = propio, .vencimientoDelValor = delValor};
  const auto cargo = [&]() -> std::optional<double> {
    if (!TienePrecio(alumno, cuota, delValor)) return std::nullopt;
    return tarifario.Liquida(alumno, cuota, {.valor = parametros.AValor, .porcentaje = saldo.Porc_Pago}).Total();
  };
  const DeudaActualizada deuda = ActualizaDeuda(regla, adeudada, cargo);
  item.Actual = deuda.actual;
  item.RecxMora = deuda.mora;
  item.Total = item.Importe + item.Actual + item.RecxMora;
  return item;
}

ItemDeAviso Pospuesta(const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo, Fecha prometida) {
  ItemDeAviso item = ItemDe(alumno, ciPospuesta, cuota, saldo);
  item.FVto_Str = MFecha(prometida);
  item.Total = item.Importe;
  return item;
}

}  // namespace

std::vector<ItemDeAviso> ItemsDeAlumno(Tarifario& tarifario, const TAlumno& alumno, const ParametrosDeAviso& parametros,
                                    Fecha vencimiento, Fecha hoy) {
  std::vector<ItemDeAviso> items;
  if (alumno.Info().Nivel == 0 && alumno.FEgreso == 0) return items;
  const auto recorre = [&](const std::vector<Cuota>& cuotas, auto&& agrega) {
    for (const Cuota cuota : cuotas) {
      const SaldoDeCuota saldo = CheqSaldo(alumno.Doc, cuota);
      if (FRd(saldo.Saldo, RConfig.Decimales) == 0) continue;
      Fecha prometida = 0;
      if (ReclamaCuota(alumno, cuota, hoy, prometida))
        items.push_back(agrega(cuota, saldo));
      else if (parametros.C_Posp == 'S')
        items.push_back(Pospuesta(alumno, cuota, saldo, prometida));
    }
  };
  recorre(CuotasDe(parametros.ARCuota),
          [&](Cuota cuota, const SaldoDeCuota& saldo) { return Normal(tarifario, alumno, cuota, saldo); });
  if (parametros.Reclama != 'S') return items;
  std::vector<Cuota> adeudadas = CuotasDe(parametros.DRCuota);
  std::erase_if(adeudadas, [&](Cuota cuota) { return EnRango(cuota, parametros.ARCuota); });
  recorre(adeudadas, [&](Cuota cuota, const SaldoDeCuota& saldo) {
    return Adeudada(tarifario, alumno, cuota, saldo, parametros, vencimiento);
  });
  return items;
}

void OrdenaItem(std::vector<ItemDeAviso>& items) {
  std::ranges::stable_sort(items, [](const ItemDeAviso& a, const ItemDeAviso& b) {
    return std::tuple(a.Codigo, -a.Niv, a.Grd, a.Cuota) < std::tuple(b.Codigo, -b.Niv, b.Grd, b.Cuota);
  });
}

}  // namespace tizaro
