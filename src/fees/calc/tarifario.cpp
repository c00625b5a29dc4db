/*
 * Fetches a fee's prices, names and dates once, keeps them by fee, and passes them with the
 * student's level and billing code to CalcLiqui and CalcDescto.
 */
#include "fees/calc/tarifario.h"

#include "workstation/config.h"
#include "workstation/master.h"

namespace tizaro {

Arancel_Cuota LeeArancel(Cuota cuota) {
  Arancel_Cuota aranceles;
  if (!Arancel.Busca(cuota, 1)) return aranceles;
  for (const RArancelTipo& fila : Arancel.Entre(cuota, 1, kNiveles)) aranceles[fila.Nivel] = fila.Importe;
  return aranceles;
}

VencimientoTipo LeeVcto(Cuota cuota) { return Vcto.Busca(cuota).value_or(RVctoTipo{}).Vcto; }

std::string CodigoDeCuota(const TAlumno& alumno, Cuota cuota) {
  return alumno.Info(cuota.Ciclo()).Codigo.OVacio(cuota.Nro());
}

CuotaLiquidada Tarifario::Liquida(const TAlumno& alumno, Cuota cuota, const Condiciones& condiciones) {
  // `ciclo` changes the year of the level and code, but the code is still picked by the fee's own
  // number.
  const TCLInfoRec& info = alumno.Info(condiciones.ciclo.value_or(cuota.Ciclo()));
  const std::string codigo = info.Codigo.OVacio(cuota.Nro());
  Tarifa tarifa = TarifaDe(info.Nivel, cuota, condiciones.valor.value_or(cuota));
  // `tarifa` is a copy, so replacing its dates leaves the kept prices alone.
  if (condiciones.vencimientos) tarifa.Vencimiento = *condiciones.vencimientos;

  CuotaLiquidada liquidada = CalcLiqui(codigo, tarifa, becas_, condiciones.porcentaje, RConfig.Decimales);
  if (condiciones.conDescuento && TieneDescto(codigo))
    CalcDescto(liquidada, codigo, tarifa, condiciones.porcentaje, RConfig.Decimales);
  return liquidada;
}

Tarifa Tarifario::TarifaDe(int nivel, Cuota cuota, Cuota valor) {
  // The second PreciosDe may insert into the map while this reference is held; std::map keeps
  // references valid on insertion.
  const Precios& precios = PreciosDe(valor);
  return {precios.aranceles.OVacio(nivel), PreciosDe(cuota).materias.OVacio(nivel), precios.vencimientos};
}

const Tarifario::Precios& Tarifario::PreciosDe(Cuota cuota) {
  if (const auto leidos = precios_.find(cuota); leidos != precios_.end()) return leidos->second;
  // A fee without rows is kept too, as zeros, and is not read again by this object.
  return precios_[cuota] = {LeeArancel(cuota), LeeMateria(cuota), LeeVcto(cuota)};
}

}  // namespace tizaro
