/*
 * Runs the notices from the screen to the printer: it asks for the parameters, then for the
 * printing device, and lets RecorreAvisos collect each family and pass it to Imprime. One Corrida,
 * built before the walk, carries the due date, today's date, the notes and the errors gathered on
 * the way. Leaving the form or the printer choice ends the run with nothing printed.
 */
#include "fees/notices/avisos_actual.h"

#include "fees/notices/impresion_de_avisos.h"
#include "ui/forms/campos_de_texto.h"
#include "ui/forms/campos_especiales.h"
#include "ui/forms/campos_numericos.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/ventanas.h"
#include "util/numeros.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

bool InParametros(ParametrosDeAviso& p) {
  Form form;
  form.Add<FWord>({2, 2}, " Desde Familia Número   : "_cp, p.DFlia, 1, 9999);
  form.Add<FWord>({2, 3}, " Hasta Familia Número   : "_cp, p.HFlia, 1, 9999);
  WriteStr({2, 5}, " Cuotas normales");
  FRangoC& normales = form.Add<FRangoC>({4, 7}, "   Cuotas : ", p.ARCuota);
  form.Add<FChar>({2, 9}, " Cuotas Adeudadas. Reclama Deuda (S/N): ", p.Reclama, "SN");
  form.Add<FRangoC>({4, 11}, "   Cuotas : ", p.DRCuota);
  form.Add<FChar>({2, 13}, " Avisa Cuotas Pospuestas (S/N): ", p.C_Posp, "SN");
  form.Add<FChar>({4, 15}, " Actualiza x Cuota (S/N): ", p.Actual, "SN");
  form.Add<TCuota>({37, 15}, "A Valor Cuota Nro.: ", p.AValor);
  form.Add<FChar>({4, 16}, " Actualiza x Mora  (S/N): ", p.Recargo, "SN");
  form.Add<FReal>({39, 16}, " Interés Diario : "_cp, p.IntDiario, 8, 5);
  form.Add<FChar>({2, 18}, " Manda a Alumnos/Familias(A/F): ", p.Manda, "AF");
  WriteCStr({1, 20}, "            ~F2~:Comienza Listado                    ~ESC~:Sale");
  if (!form.Confirma()) return false;
  p.ARCuotaStr = normales.GetStr();
  return true;
}

}  // namespace

void Avisos_Actual() {
  const Ventana ventana({4, 2, 77, 24}, " Avisos de Pago de Cuotas (Normales y Adeudadas) ");
  const int anio = AnioDe(Ciclo_Actual);
  // Both ranges start as fees 0 to 11 of the current year. While they coincide ItemsDeAlumno finds
  // nothing to claim as owed, because announced fees are dropped from the owed ones.
  ParametrosDeAviso p{.ARCuota = {{Cuota(0, anio), Cuota(11, anio)}},
                      .DRCuota = {{Cuota(0, anio), Cuota(11, anio)}},
                      .AValor = Cuota(11, anio)};
  if (!InParametros(p)) return;
  const Impresion impresion = ResetImpre(Dispositivo::Pregunta);
  if (!impresion) return;
  // Corrida keeps a reference to p, so p must outlive it.
  Corrida corrida{.parametros = p,
                  .vencimiento = p.ARCuota.empty() ? 0 : LeeVcto(p.ARCuota.front().MinC)[1].Fecha,
                  .hoy = GetFecha(),
                  .notas = LeeNotas()};
  // The list of errors follows only a completed walk; a stopped one returns false and skips it.
  if (RecorreAvisos(
          p, corrida.vencimiento, corrida.hoy, [] { return !ImpreParada(); },
          [&](AvisoDeFamilia& aviso) { Imprime(aviso, corrida); }))
    ImprimeErrores(corrida);
}

}  // namespace tizaro
