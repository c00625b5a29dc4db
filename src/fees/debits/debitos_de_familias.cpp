/*
 * Works out, family by family, what the automatic debit collects: the balances of the chosen fees
 * less the on-time discount, plus the extra amounts. JuntaDebitos first lets SumaCuotas walk the
 * students, then SumaAdicionales completes the same map, and finally drops the credits and sorts.
 * RegistroDe is the gate of both steps, so a family without automatic debit gets no record from
 * either.
 */
#include "fees/debits/debitos_de_familias.h"

#include <algorithm>
#include <map>
#include <optional>

#include "fees/debits/debitos_adicionales.h"
#include "tables/students/alumnos.h"
#include "tables/students/promesas.h"
#include "util/fechas.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {

double CuotaADebitar::Debito() const { return FRd(saldo.Saldo, RConfig.Decimales) - Descto; }

std::optional<CuotaADebitar> CuotaDebitable(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota) {
  if (alumno.Info(cuota.Ciclo()).Nivel == 0) return std::nullopt;
  CuotaADebitar debito{.saldo = CheqSaldo(alumno.Doc, cuota)};
  // Rounding first lets a remainder too small to show count as paid. A negative balance passes,
  // and lowers the family's total.
  if (FRd(debito.saldo.Saldo, RConfig.Decimales) == 0) return std::nullopt;
  Fecha prometida = 0;
  if (!ReclamaCuota(alumno, cuota, GetFecha(), prometida)) return std::nullopt;
  // Without a first due date the price would be 0, and the discount the whole debt.
  if (TieneDescto(CodigoDeCuota(alumno, cuota)) && tarifario.Vencimientos(cuota)[1].Fecha != 0) {
    const CuotaLiquidada alDia =
        tarifario.Liquida(alumno, cuota, {.porcentaje = debito.saldo.Porc_Pago, .conDescuento = true});
    // With a balance of 1000 and an on-time total of 950 the discount is 50, and Debito() gives
    // 950.
    debito.Descto = FRd(debito.saldo.Saldo - alDia.Total(), 6);
  }
  return debito;
}

std::string GetNro(std::string_view texto) {
  std::string digitos;
  for (const char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

namespace {

std::optional<TExportRec> RegistroDe(int numero, double importe) {
  const std::optional<RFliaTipo> familia = Flia.Busca(numero);
  if (!familia || !TieneDebitoAuto(*familia)) return std::nullopt;
  return TExportRec{.NFlia = numero,
                    .Nombre = TitularDelDebito(*familia).Nombre().substr(0, 40),
                    .Tarjeta = GetNro(familia->Debito_Tarjeta).substr(0, 20),
                    .Cuenta = GetNro(familia->Debito_Cliente).substr(0, 20),
                    .FAlta = familia->Debito_FAlta,
                    .Importe = importe};
}

using PorFamilia = std::map<int, TExportRec>;

// What each family with an automatic debit owes of those fees, family by family as the students come. False when
// `sigue` cut the walk short.
bool SumaCuotas(const std::vector<Cuota>& cuotas, const std::function<bool(int familia)>& sigue,
                PorFamilia& porFamilia) {
  Tarifario tarifario;
  std::optional<int> anterior;
  double total = 0;
  bool debe = false;
  const auto agrega = [&] {
    // `debe` is kept apart from `total` because a debt and a credit may cancel out: such a family
    // still gets its record, with 0.
    if (!anterior || !debe) return;
    if (std::optional<TExportRec> registro = RegistroDe(*anterior, total)) porFamilia[*anterior] = *std::move(registro);
  };
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Completo, Ciclo_Actual})) {
    if (!sigue(alumno.NFlia)) return false;
    if (alumno.NFlia != anterior) {
      // Must run before the totals are reset for the new family. It assigns the record rather than
      // adding to it, so a family's students have to come together.
      agrega();
      anterior = alumno.NFlia;
      total = 0;
      debe = false;
    }
    for (const Cuota cuota : cuotas) {
      if (const std::optional<CuotaADebitar> debito = CuotaDebitable(tarifario, alumno, cuota)) {
        total = FRd(total + debito->Debito(), RConfig.Decimales);
        debe = true;
      }
    }
  }
  agrega();
  return true;
}

// The extra debits, also of families that owe no fee.
void SumaAdicionales(PorFamilia& porFamilia) {
  for (const auto& [numero, adicional] : SumaAdic(LeeAdic())) {
    auto registro = porFamilia.find(numero);
    if (registro == porFamilia.end()) {
      // A family that owes no fee starts a record at 0; one that no longer pays by debit is
      // skipped along with its extra amount.
      std::optional<TExportRec> nuevo = RegistroDe(numero, 0);
      if (!nuevo) continue;
      registro = porFamilia.emplace(numero, *std::move(nuevo)).first;
    }
    registro->second.Adic = FRd(registro->second.Adic + adicional, RConfig.Decimales);
  }
}

}  // namespace

DebitosDeFamilias JuntaDebitos(const RangoCs& rangos, const std::function<bool(int familia)>& sigue) {
  PorFamilia porFamilia;
  DebitosDeFamilias debitos;
  debitos.completo = SumaCuotas(CuotasDe(rangos), sigue, porFamilia);
  SumaAdicionales(porFamilia);
  // Nothing can be debited from a family in credit.
  for (auto& [numero, registro] : porFamilia)
    if (registro.Total() >= 0) debitos.familias.push_back(std::move(registro));
  // The family number settles equal names, so the order is the same on every run.
  std::ranges::sort(debitos.familias, [](const TExportRec& a, const TExportRec& b) {
    return std::tie(a.Nombre, a.NFlia) < std::tie(b.Nombre, b.NFlia);
  });
  return debitos;
}

}  // namespace tizaro
