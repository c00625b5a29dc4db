/*
 * Prints a label for each attending student of a level, or of all levels, within a range of
 * grades. Etiq_Alumno asks for the limits and opens the printer, and ImprimeEtiquetas filters the
 * students and hands their labels to the sheet, which prints by blocks. The form returns after
 * each run until the user leaves it or the printer is not available.
 */
#include "academic/lists/etiquetas.h"
#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

struct ParametrosDeEtiquetas {
  int Niv = 0;
  int DGrdo = 0;
  int HGrdo = 999;
};

Etiqueta EtiquetaDeAlumno(const TAlumno& alumno, const RGradoTipo& grado) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  // The empty strings hold their places, so the code line is the sixth line of the label.
  return {alumno.Nombre,
          UsingS(grado.NroLetraTurno, 17),
          grado.Docente,
          grado.Desc,
          "",
          LineaDeCodigos(info.Nivel, info.Legajo, info.Grado, alumno.NFlia),
          ""};
}

void ImprimeEtiquetas(const ParametrosDeEtiquetas& p) {
  const LecturaDeAlumno lectura{Al_Parcial | AL_CicloActual, Ciclo_Actual};
  // Level 0 reads the students of every level through the level index; any other number serves as
  // both ends of the range.
  auto alumnos = p.Niv != 0 ? Alumno.DeNiveles(p.Niv, p.Niv, lectura) : Alumno.Todos(AlumnoNivel, lectura);
  HojaDeEtiquetas hoja;
  RGradoTipo grado;
  for (const TAlumno& alumno : alumnos) {
    if (ImpreParada()) break;
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    WriteStr({2, 7}, " Analizando ...   Nivel: " + StrL(info.Nivel, 1) + "  Legajo: " + StrL(info.Legajo, 5));
    // A student whose level is 0 this year is left out even when all levels were asked for.
    if (info.Nivel == 0 || alumno.FEgreso != 0 || info.Grado < p.DGrdo || info.Grado > p.HGrdo) continue;
    // The grade is looked up again only when it changes from one student to the next.
    if (grado.Codigo != info.Grado) grado = GradoDeEtiqueta(info.Grado);
    hoja.Inserta(EtiquetaDeAlumno(alumno, grado));
  }
  // This also runs after the user stops the printing, so labels already held still come out.
  hoja.Flush();
}

}  // namespace

void Etiq_Alumno() {
  const Ventana ventana({4, 12, 77, 22}, " Impresión de Etiquetas x Nivel "_cp);
  while (true) {
    // Declared inside the loop so that each round starts from the defaults, grades 0 to 999.
    ParametrosDeEtiquetas p;
    Form form;
    form.Add<FByte>({2, 2}, " Nivel Número    (0: Todos) : "_cp, p.Niv, 0, 4).Describe(FNivel);
    form.Add<FWord>({2, 4}, " Desde Grado ...            : ", p.DGrdo, 0, 999).Describe(FGrado);
    form.Add<FWord>({2, 5}, " Hasta Grado ...            : ", p.HGrdo, 0, 999).Describe(FGrado);
    BorraFila(7);  // the last sheet's progress
    if (!PideParametros(form, {.x = 14, .y = 9})) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeEtiquetas(p);
  }
}

}  // namespace tizaro
