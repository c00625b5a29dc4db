/*
 * Chooses the students to bill for one fee, gives them consecutive debit numbers and saves the
 * list for the later steps of billing. Liquidacion proposes the fee and the first number,
 * NumeraDebitos walks the current year's students and filters them, and GrabaLiqInfo stores the
 * result. The numbers are counted in memory from the value confirmed on the form.
 */
#include "fees/billing/liquidacion.h"

#include "fees/billing/lista_de_debitos.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "platform/reloj.h"
#include "tables/students/alumnos.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "util/contador.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// A partial payment without a charge was made in advance, and gets its charge from another command.
bool FaltaDebitar(DocTipo alumno, Cuota cuota) {
  return !BuscaDebito(alumno, cuota) && !CC.Por(IdxCCCodi).Busca(alumno, cuota, ccParcial);
}

// A number is used up only when a student is added, so the sequence has no gaps: starting at 500,
// with the second of three students skipped, the entries get 500 and 501.
std::vector<RDebTipo> NumeraDebitos(Cuota cuota, int debito) {
  const Fecha fechaDeDebito = LeeVcto(cuota)[kFechaDeDebito].Fecha;
  std::vector<RDebTipo> debitos;
  for (const TAlumno& alumno : Alumno.Todos(AlumnoNivel, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // The run begins at student number 1 of the first level.
    if (std::pair(alumno.Info(Ciclo_Actual).Nivel, alumno.Info(Ciclo_Actual).Legajo) < std::pair(1, 1)) continue;
    // Students already debited are left out, so a later run for the same fee does not number them
    // again.
    if (!CursaEl(alumno, fechaDeDebito) || !FaltaDebitar(alumno.Doc, cuota)) continue;
    debitos.push_back({NLegDe(alumno), debito++});
    MuestraAvance(" Liquidando Legajo Nro.: ", alumno);
  }
  return debitos;
}

}  // namespace

void Liquidacion() {
  const Ventana ventana({4, 11, 77, 23}, " Liquidación de Aranceles "_cp);
  Cuota cuota = Cuota::DelCiclo(1, Ciclo_Actual);
  int primerDebito = 0;
  if (!IntentaConArchivos([&] { primerDebito = kContadorDeDebitos.Propuesto(); })) return;

  Form form;
  form.Add<TCuota>({2, 2}, " Cuota Nro.       : ", cuota);
  form.Add<FInt>({2, 4}, " Desde Débito Nro.: "_cp, primerDebito, 1, 9'999'999);
  WriteCStr({1, 9}, "           ~F2~:Comienza Liquidación         ~ESC~:Sale"_cp);
  if (!form.Confirma()) return;

  std::vector<RDebTipo> debitos = NumeraDebitos(cuota, primerDebito);
  const HoraDelDia ahora = HoraDelSistema();
  const RLiqInfo liquidacion{GetFecha(), ahora.hora, ahora.minuto, cuota, std::move(debitos)};
  const int alumnos = Alumno.Cant();
  IntentaConArchivos([&] { GrabaLiqInfo(liquidacion, alumnos); });
}

}  // namespace tizaro
