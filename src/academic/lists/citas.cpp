/*
 * Prints the appointments between two dates for the students of one level, grouped by day. The
 * form fills the parameters, the walk over the date index picks the appointments, and each one
 * leads through its document to the student and from there to the grade. The heading reads the
 * same parameters by reference, so they must outlive the listing.
 */
#include "tables/students/citas.h"

#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 136;  // condensed, at 10 characters per inch

struct ParametrosDeCitas {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  int Nivel = 0;
};

void EncabezaCitas(const ParametrosDeCitas& p, int hoja) {
  Println(PicaOn + CondOff + LineaDeTitulo("AGENDA DE CITAS  --  %-32s - %s - Hoja Nro.: %s", hoja));
  Println(CondOn + Cadena(kAncho, '-'));
  Println(CondOff + "Nivel : " + NombreDeNivel(p.Nivel) + " || Citas entre el " + MFecha(p.FInicial) + " y el " +
          MFecha(p.FFinal) + ".");
  Println(CondOn + Cadena(kAncho, '-'));
  Println("  Fecha   Hora Legajo  Apellido y Nombre            Sala/Grado/Año"_cp +
          std::string("  Causa de la Cita/Memo                              Observaciones"));
  Println(Cadena(kAncho, '='));
}

}  // namespace

void ListaCitas() {
  const Ventana ventana({4, 12, 77, 22}, " Listado de Citas x Fecha ");
  ParametrosDeCitas p;
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha   : ", p.FInicial);
  form.Add<FDate>({2, 3}, " Desde Hasta   : ", p.FFinal);
  form.Add<FByte>({2, 5}, " Nivel         : ", p.Nivel, 1, 4).Describe(FNivel);
  if (!PideParametros(form, {.x = 14, .y = 8}) || p.FFinal == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Listado listado({.encabezado = [&](int hoja) { EncabezaCitas(p, hoja); }});
  Fecha fechaAnterior = 0;
  // The break relies on this date order: the first appointment after FFinal proves that no later
  // one can match.
  for (const RCitasTipo& cita : Citas.Por(CitasFecha).Desde(p.FInicial)) {
    if (cita.Fecha > p.FFinal || ImpreParada()) break;
    const auto alumno = Alumno.Busca(cita.Doc, {Al_Parcial | AL_CicloActual, Ciclo_Actual});
    // Skipping before HaceLugar keeps an appointment of another level from taking room or opening
    // a new day.
    if (!alumno || alumno->Info(Ciclo_Actual).Nivel != p.Nivel) continue;
    listado.HaceLugar();
    const TCLInfoRec& info = alumno->Info(Ciclo_Actual);
    const auto grado = Grado.Busca(info.Grado);
    std::string dia;
    // Only a day's first line shows the date; the others leave dia empty and %8s turns it into
    // eight blanks.
    if (cita.Fecha != fechaAnterior) {
      if (listado.Lineas() != 0) listado.Sigue(Cadena(kAncho, '-'));
      dia = MFecha(cita.Fecha);
      fechaAnterior = cita.Fecha;
    }
    listado.Sigue(FormatStr(" %8s %5s %4d %-30s %-15s %-50s .................", dia, MHora(cita.Hora), info.Legajo,
                            alumno->Nombre, grado ? grado->NroLetraTurno : "", cita.Memo));
  }
  // A range without matches starts no sheet, so it gets neither the closing rule nor the form
  // feed.
  if (listado.Empezado()) Print(Cadena(kAncho, '=') + FF);
}

}  // namespace tizaro
