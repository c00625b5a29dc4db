/*
 * Gives the students of a range of grades consecutive Legajo numbers for the current cycle,
 * reading and sorting the whole list before the first change and then passing each student, read
 * again, to the bulk-change run.
 */
#include "school/yearly/legajos.h"

#include "school/grades/campos.h"
#include "school/yearly/cambio_masivo.h"
#include "tables/students/alumnos.h"
#include "tables/students/lista_de_alumnos.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// The numbering runs on across the grades: it does not start again at each.
bool Numera(CambioMasivo& corrida, int desde, int hasta) {
  const LecturaDeAlumno lectura{Al_Parcial | AL_CicloActual, Ciclo_Actual};
  TAlumnos lista;
  {
    const Ventana aviso = ShowMsg("Leyendo Alumnos ~...~ ");
    for (const TAlumno& alumno : Alumno.DeGrados(desde, hasta, lectura)) lista.emplace_back(alumno, Ciclo_Actual);
  }
  Reordena(lista, OA_SexABC);
  int legajo = 0;
  for (const TAlRec& entrada : lista) {
    std::optional<TAlumno> alumno = Alumno.Busca(entrada.Doc, lectura);
    if (!alumno) continue;
    corrida.MuestraAlumno(*alumno);
    // The number rises only for a student found again, so one who has gone since the list was read
    // leaves no gap. A false from Cambia abandons the rest.
    if (!corrida.Cambia(*alumno,
                        [numero = ++legajo](TAlumno& cambiado) { cambiado.Info(Ciclo_Actual).Legajo = numero; }))
      return false;
  }
  return true;
}

}  // namespace

void AsignaLeg() {
  const Ventana ventana({4, 11, 77, 22}, " Asignación Provisoria de Legajos "_cp);
  const int anio = AnioDe(Ciclo_Actual);
  int desde = 0;
  int hasta = 0;
  Form form;
  form.Add<FWord>({2, 2}, FormatStr(" Desde Grado (Ciclo %d) : ", anio), desde, 100, 999).Describe(FGrado);
  form.Add<FWord>({2, 4}, FormatStr(" Hasta Grado (Ciclo %d) : ", anio), hasta, 100, 999).Describe(FGrado);
  // A lower grade left at 0 ends the dialog without a run. After a run that answers false the form
  // comes back with the grades as typed.
  while (PideCambio(form, kPieDeAsignacion, {1, 9}) && desde != 0 &&
         !CorreCambio({2, 7}, [&](CambioMasivo& corrida) { return Numera(corrida, desde, hasta); })) {
  }
}

}  // namespace tizaro
