/*
 * Charges the fee to the accounts of the students who have a number in the debit list. DebitosDe
 * chooses and prices them, GrabaLosQueFaltan writes the charges that are not there yet, and
 * Grabacion asks for confirmation and runs both again if the files failed.
 */
#include "fees/billing/grabacion.h"

#include "fees/billing/lista_de_debitos.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "ui/forms/form.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

bool PagaPorDebitoAutomatico(const TAlumno& alumno) {
  // A student whose family is not found counts as not paying this way.
  const auto familia = Flia.Busca(alumno.NFlia);
  return familia && isCheck(familia->Debito_Auto);
}

// Pricing is finished before the transaction opens, which keeps the time between its start and its
// commit short.
std::vector<RCCTipo> DebitosDe(const ListaDeDebitos& lista, bool soloDebitoAuto) {
  Tarifario tarifario;
  std::vector<RCCTipo> debitos;
  for (const TAlumno& alumno : Alumno.Todos(AlumnoNivel, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    const int numero = lista.GetDebito(alumno);
    // Number 0 marks a student who is not in the run. Testing it first also spares the family
    // lookup.
    if (numero == 0 || (soloDebitoAuto && !PagaPorDebitoAutomatico(alumno))) continue;
    MuestraAvance(" Actualizando Legajo Nro.: ", alumno);
    debitos.push_back({.Doc = alumno.Doc,
                       .Flia = alumno.NFlia,
                       .Fecha = lista.FechaDeDebito(),
                       .Codigo = ccDebito,
                       .Cuota = lista.Cuota(),
                       .NDebito = numero,
                       .Importe = tarifario.Liquida(alumno, lista.Cuota(), {.ciclo = Ciclo_Actual}).Total()});
  }
  return debitos;
}

// Looking and writing in one transaction keeps two workstations from both charging a student.
bool GrabaLosQueFaltan(const std::vector<RCCTipo>& debitos) {
  Transaccion transaccion(*Db);
  // A charge already present is skipped, while a refused one returns before Commit, so the run is
  // recorded whole or not at all.
  for (const RCCTipo& debito : debitos)
    if (!BuscaDebito(debito.Doc, debito.Cuota) && !CC.Graba(debito)) return false;
  transaccion.Commit();
  return true;
}

}  // namespace

void Grabacion() {
  const Ventana ventana({4, 12, 77, 22}, " Actualización de la Cuenta Corriente "_cp);
  const std::optional<ListaDeDebitos> lista = ListaDeDebitos::Abre();
  if (!lista) return;
  Regla(3);

  bool soloDebitoAuto = false;
  Form form;
  form.Add<TCheck>({2, 5}, " Actualiza sólo Débitos por Tarjeta de Crédito"_cp, soloDebitoAuto);
  WriteCStr({1, 9}, "              ~F2~:Comienza Grabación           ~ESC~:Sale"_cp);
  // After a file that failed the step is back at its choice, to be started again once the disk works.
  Intento intento = Intento::SinDisco;
  // SinDisco as the starting value lets the form open the first time. Leaving with ESC keeps that
  // value, so no refusal is announced. The tick is read again at each attempt, so it may be
  // changed in between.
  while (intento == Intento::SinDisco && form.Confirma())
    intento = IntentaGrabar([&] { return GrabaLosQueFaltan(DebitosDe(*lista, soloDebitoAuto)); });
  if (intento == Intento::Rehusado) AvisaQueNoSeGrabo();
}

}  // namespace tizaro
