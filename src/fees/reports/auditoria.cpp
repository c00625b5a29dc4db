/*
 * Lists the students of one level, each with the account movement found for a chosen code and fee,
 * and totals the amounts. Auditoria_CC asks for level, code and fee and gets the printer;
 * ImprimeAuditoria then looks up one movement a student, while Listado is given Encabezado to head
 * its sheets. A student without a movement keeps his line, with asterisks in place of the figures.
 */
#include "fees/reports/auditoria.h"

#include "school/grades/campos.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/forms/campos_especiales.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 80;
constexpr int kMaxCodigo = 15;

struct Parametros {
  int Nivel = 0;  // none: the user left
  int Codigo = 0;
  Cuota cuota = Cuota::DelCiclo(0, Ciclo_Actual);
};

void Encabezado(const Parametros& parametros, const std::string& nombreDelCodigo, int hoja) {
  Println(PicaOn + CondOff + LineaDeTitulo("AUDITORIA DE CTA. CTE.  --  %-31s%s - Hoja : %d", hoja));
  Raya(kAncho);
  // Codes 14 and 15 have no name.
  Println("Nivel : " + StrL(parametros.Nivel) + " " + NombreDeNivel(parametros.Nivel) + "   --   Código : "_cp +
          StrL(parametros.Codigo) + " " + nombreDelCodigo + "   --   Cuota : " + MCuota(parametros.cuota));
  EntreRayas(kAncho, {"Leg. Apellido y Nombre                Recibo   Importe  Fecha      Observ."});
}

std::string Movimiento(const std::optional<RCCTipo>& movimiento) {
  if (!movimiento) return " * * * * * * * * * * * * *";
  return StrL(movimiento->NDebito, 5) + " " + Using(movimiento->Importe, 11, RConfig.Decimales) + " " +
         MFecha(movimiento->Fecha);
}

std::string Observacion(const TAlumno& alumno) {
  // Any leaving date marks the student as BAJA, even one still to come.
  return alumno.FEgreso != 0 ? " BAJA - " + MFecha(alumno.FEgreso) : " ...............";
}

void ImprimeAuditoria(const Parametros& parametros) {
  const std::string nombreDelCodigo = LeeCodigo().OVacio(parametros.Codigo);
  // The lambda holds parametros and nombreDelCodigo by reference; both must outlive listado, as
  // they do here.
  Listado listado({.lineas = 60, .encabezado = [&](int hoja) { Encabezado(parametros, nombreDelCodigo, hoja); }});
  listado.NuevaHoja();
  double total = 0;
  // The same level serves as both bounds, which narrows the walk to that one.
  for (const TAlumno& alumno :
       Alumno.DeNiveles(parametros.Nivel, parametros.Nivel, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // Stopping ends the list but not the report: the total of the lines printed so far still
    // follows.
    if (Parada()) break;
    // Only the first movement of that code and fee shows, even when there are several.
    const std::optional<RCCTipo> movimiento = CC.Por(IdxCCCodi).Busca(alumno.Doc, parametros.cuota, parametros.Codigo);
    if (movimiento) total += movimiento->Importe;
    listado.Linea(StrL(alumno.Info(Ciclo_Actual).Legajo, 4) + " " + UsingS(alumno.Nombre, 32) + Movimiento(movimiento) +
                  Observacion(alumno));
  }
  Raya(kAncho);
  Println(" T O T A L " + Spc(51) + Using(total, 14, RConfig.Decimales));
  Print(FF);
}

}  // namespace

void Auditoria_CC() {
  const Ventana ventana({4, 12, 77, 23}, " Auditoría de Cta. Cte. "_cp);
  Parametros parametros;
  Form form;
  form.Add<FByte>({2, 2}, " Nivel             : ", parametros.Nivel, 1, 4).Describe(FNivel);
  form.Add<FByte>({2, 4}, " Código de Mov.    : "_cp, parametros.Codigo, 0, kMaxCodigo);
  form.Add<TCuota>({2, 6}, " Cuota Nro.        : ", parametros.cuota);
  // The field takes 1 to 4, so a level still at its initial 0 means that none was chosen, and
  // nothing is printed.
  if (!PideParametros(form, {.x = 12, .y = 9, .separacion = 9}) || parametros.Nivel == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  ImprimeAuditoria(parametros);
}

}  // namespace tizaro
