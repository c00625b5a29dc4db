/*
 * Lets the user pick a student, locks the record and edits the appointments with the parents in a
 * list held in memory. Each line carries the appointment as edited and as stored, and CambioDe
 * compares the two to tell what has to be written. AbmCitas holds the lock while AtiendeAlumno
 * runs, and then asks for the next student. The student's observations open from the same list but
 * are saved on their own.
 */
#include "school/office/citas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "school/office/observaciones.h"
#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "shapes/cambios.h"
#include "tables/students/alumnos.h"
#include "tables/students/citas.h"
#include "tables/students/grados.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/nombres.h"
#include "util/numeros.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Indexed by Estado, so the names must keep the order of the states.
constexpr TablaDeNombres<esACumplir, esBorrada> kEstados = {{"A Cumplir", "No Cumplid", "Cumplida", "Borrada"}};
constexpr const char* kAyudaDeLista =
    " ~↑↓ PgUp PgDn~: Mueve  ~ENTER~: Edita  ~Ins~: Nuevo  ~F8~: Obs.  ~ESC~ : Sale"_cp;
constexpr int kFilaDeAyuda = 21;

// RecOld is empty for an appointment added in this session, which is how CambioDe tells it from a
// stored one.
struct LineaDeCita {
  RCitasTipo Rec;                    // as edited
  std::optional<RCitasTipo> RecOld;  // as stored
  int id = 0;                        // tells the lines apart while one of them is edited
};

std::string TextoDeCita(const LineaDeCita& linea) {
  const RCitasTipo& cita = linea.Rec;
  return FormatStr(" %8s %5s %-40s %-10s ", cita.Fecha ? MFecha(cita.Fecha) : "", cita.Hora ? MHora(cita.Hora) : "",
                   cita.Memo, kEstados[cita.Estado]);
}

// A student has one appointment a day. A cleared one has no day, and clashes with nothing.
bool ChocaConOtra(const RCitasTipo& cita, int id, const std::vector<LineaDeCita>& lineas) {
  // The line being edited is also in lineas, and is left out by its id. Otherwise saving it
  // without moving its date would clash with itself.
  return cita.Fecha != 0 && std::ranges::any_of(lineas, [&](const LineaDeCita& otra) {
           return otra.id != id && otra.Rec.Fecha == cita.Fecha;
         });
}

bool EditaCita(LineaDeCita& linea, const std::vector<LineaDeCita>& lineas) {
  const Ventana ventana({10, 12, 75, 20}, "", kInverso, kInverso | kMarcoSimple);
  // The form edits a copy, so ESC leaves the line as it was.
  RCitasTipo cita = linea.Rec;
  Form form(Fin_Enter);
  form.Add<FDate>({2, 2}, " Fecha   : ", cita.Fecha);
  form.Add<FTime>({2, 4}, " Hora    : ", cita.Hora);
  form.Add<FStr>({2, 6}, " Causa   : ", cita.Memo, 50);
  form.Show();
  // A clash beeps and goes back to the same form with what was typed; only a save without a clash,
  // or ESC, ends the loop.
  while (form.EditaHasta({CSave, CEsc}) == CSave) {
    if (ChocaConOtra(cita, linea.id, lineas)) {
      Beep();
      continue;
    }
    const Fecha hoy = GetFecha();
    // The state follows from the date alone: no date is esBorrada, yesterday is esCumplida, and
    // today or later is esACumplir.
    cita.Estado = cita.Fecha == 0 ? esBorrada : cita.Fecha < hoy ? esCumplida : esACumplir;
    linea.Rec = cita;
    return true;
  }
  return false;
}

// Cleared appointments go, and changed ones are written anew.
std::optional<Cambio<RCitasTipo>> CambioDe(const LineaDeCita& linea) {
  const bool borrada = linea.Rec.Estado == esBorrada;
  // An empty RecOld never equals Rec, so a new line counts as changed. One that was added and then
  // cleared has nothing stored to remove, and gives no change. A stored one that was cleared gives
  // its old record and no new one.
  if (linea.RecOld == linea.Rec || (borrada && !linea.RecOld)) return std::nullopt;
  return Cambio<RCitasTipo>{linea.RecOld, borrada ? std::nullopt : std::optional(linea.Rec)};
}

void EncabezadoDeObservaciones(const TAlumno& alumno, int hoja) {
  // The grade may not be found, and its place on the heading is then left blank.
  const std::optional<RGradoTipo> grado = Grado.Busca(alumno.Info(Ciclo_Actual).Grado);
  Println(PicaOn + CondOff + "LEGAJO DE ALUMNOS -- " + UsingS(RMaster.Nombre, 32) + " - " + MFecha(GetFecha()) +
          " - Hoja Nro.: " + std::to_string(hoja));
  Println(Cadena(80, '-'));
  const std::string documento = Corta(T_Doc[alumno.Doc.Tipo] + "-" + std::string(Using(alumno.Doc.Numero, 11, 0)), 15);
  Println(FormatStr("Niv/Leg : %1d/%4d", alumno.Info(Ciclo_Actual).Nivel, alumno.Info(Ciclo_Actual).Legajo) + Spc(24) +
          FormatStr(" || Documento : %-15s", documento));
  Println(FormatStr("Nombre  : %-30s || Grado     : %-15s", alumno.Nombre, grado ? grado->NroLetraTurno : ""));
  Println(Cadena(80, '='));
}

void AtiendeAlumno(const TAlumno& alumno) {
  ListaEnMemoria<LineaDeCita, RCitasTipo> citas(Citas, {.Y = 8, .MaxX = 72, .MaxY = 11}, TextoDeCita, CambioDe);
  int ultimoId = 0;
  {
    // The inner block takes the notice away before the list is edited.
    const Ventana aviso = MensaBox("", "Revisando Agenda ~~~");
    // The record goes in twice, as edited and as stored, so that an untouched line compares equal
    // in CambioDe.
    for (const RCitasTipo& cita : Citas.Con(alumno.Doc)) citas.lineas.push_back({cita, cita, ++ultimoId});
  }
  citas.lista.ConEdicion({
      .edita = [&](LineaDeCita& linea) { return EditaCita(linea, citas.lineas); },
      .antes = [](const LineaDeCita& a, const LineaDeCita& b) { return a.Rec.Fecha < b.Rec.Fecha; },
      .nuevo = [&] { return LineaDeCita{.Rec = {.Doc = alumno.Doc}, .id = ++ultimoId}; },
  });
  // The observations are written through GrabaObsAlumno from within their own editor, apart from
  // the changes to the appointments.
  citas.lista.AlPulsar(CF8, [&] {
    EditaObservaciones({
        .lee = [&] { return LeeObsAlumno(alumno.Doc); },
        .graba = [&](std::string_view memo) { return GrabaObsAlumno(alumno.Doc, memo); },
        .encabezado = [&](int hoja) { EncabezadoDeObservaciones(alumno, hoja); },
    });
  });
  citas.Edita();
}

}  // namespace

void AbmCitas() {
  const Ventana ventana({4, 2, 77, 24}, " Citas con Padres ");
  Regla(5);
  WriteStr({1, 6}, " Fecha    Hora    Memorandum                     ");
  Regla(7);
  Regla(20);
  PedidoDeAlumno pedido({.nombre = Punto{3, 4}, .conGrado = true, .filaDeAyuda = kFilaDeAyuda});
  while (std::optional<TAlumno> alumno = pedido.Pide()) {
    // The lock lasts for one turn of the loop, and is let go before another student is asked for.
    // When it is refused, the loop simply asks again.
    const Candado candado = Alumno.LockReg(*alumno, {Al_Completo, Ciclo_Actual});
    if (!MuestraCandado(candado)) continue;
    // The request for a student uses this same line for its help, so it is cleared before the
    // list's own help is written.
    BorraFila(kFilaDeAyuda);
    WriteCStr({1, kFilaDeAyuda}, kAyudaDeLista);
    AtiendeAlumno(*alumno);
  }
}

}  // namespace tizaro
