/*
 * Assigns grades in bulk through CorreCambio, so each run is kept whole or not at all. AutoGrado
 * writes the current cycle's grade for a range of legajos, and CopiaGrado writes the next cycle's
 * grade for the students of one current grade. Both collect parameters in a form whose F2 is held
 * back by FaltaGrado, then pass the students they read to CambioMasivo::Cambia.
 */
#include "school/yearly/auto_grado.h"

#include "school/grades/campos.h"
#include "school/yearly/cambio_masivo.h"
#include "tables/students/alumnos.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kMatricula = 0;

// A run without a grade would take every student's away.
std::function<Field*()> FaltaGrado(FInt& campo) {
  // Captures the field by reference, so the form must outlive the returned function. The value
  // starts at 0: F2 with 0 or 99 sends the cursor back here, while 100 to 999 lets the run start.
  return [&campo]() -> Field* { return campo.Valor() >= 100 && campo.Valor() <= 999 ? nullptr : &campo; };
}

struct ParamDeGrado {
  int Nivel = 0;
  int LInicial = 0;
  int LFinal = 0;
  int Grado = 0;
};

bool CambiaGrados(CambioMasivo& corrida, const ParamDeGrado& p) {
  for (const TAlumno& alumno : Alumno.DeLegajos(p.Nivel, p.LInicial, p.LFinal, {Al_Completo, Ciclo_Actual}).Lista()) {
    if (!corrida.Cambia(alumno, [&p](TAlumno& cambiado) { cambiado.Info(Ciclo_Actual).Grado = p.Grado; })) return false;
    corrida.MuestraAvance(" Actual. Legajo Nro.: ", alumno.Info(Ciclo_Actual).Legajo);
  }
  return true;
}

struct ParamDeCopia {
  int DGrado = 0;
  int HGrado = 0;
};

bool CopiaGrados(CambioMasivo& corrida, const ParamDeCopia& p) {
  const int proximo = Ciclo_Actual + 1;
  for (const TAlumno& alumno : Alumno.DeGrados(p.DGrado, p.DGrado, {Al_Completo, Ciclo_Actual}).Lista()) {
    // A debit for fee 0 of the next cycle is what counts as enrolment; the other students are
    // skipped and keep whatever grade the next cycle holds for them.
    if (!ExisteDebito(alumno.Doc, Cuota::DelCiclo(kMatricula, proximo))) continue;
    corrida.MuestraAlumno(alumno);
    if (!corrida.Cambia(alumno, [&](TAlumno& cambiado) { cambiado.Info(proximo).Grado = p.HGrado; })) return false;
  }
  return true;
}

}  // namespace

void AutoGrado() {
  const Ventana ventana({9, 10, 71, 22}, " Carga Automática de Grados "_cp);
  ParamDeGrado p;
  while (true) {
    Form form;
    form.Add<FByte>({2, 2}, " Nivel Nro.         : ", p.Nivel, 1, kNiveles).Describe(FNivel);
    form.Add<FWord>({2, 3}, " Desde Legajo Nro.  : ", p.LInicial, 1, 9999);
    form.Add<FWord>({2, 4}, " Hasta Legajo Nro.  : ", p.LFinal, 1, 9999);
    FInt& grado = form.Add<FWord>({2, 6}, " Código de Grado    : "_cp, p.Grado, 100, 999).Describe(FGrado);
    if (!PideCambio(form, kPieDeCambio, {1, 11}, FaltaGrado(grado)) || p.Nivel == 0) return;
    // After a run the window asks for the next one; a run that a file failed keeps what was typed.
    if (CorreCambio({2, 9}, [&p](CambioMasivo& corrida) { return CambiaGrados(corrida, p); })) p = {};
  }
}

void CopiaGrado() {
  const Ventana ventana({4, 11, 77, 22}, " Asignación Provisoria de Grados "_cp);
  ParamDeCopia p;
  Form form;
  form.Add<FWord>({2, 2}, FormatStr(" Desde Grado (Ciclo %d) : ", AnioDe(Ciclo_Actual)), p.DGrado, 100, 999)
      .Describe(FGrado);
  FInt& hacia =
      form.Add<FWord>({2, 4}, FormatStr(" Hacia Grado (Ciclo %d) : ", AnioDe(Ciclo_Actual + 1)), p.HGrado, 100, 999)
          .Describe(FGrado);
  // A start grade of 0 ends the window without a run. CorreCambio gives true both for a finished
  // run and for a refused one, so only a file failure brings the form back.
  while (PideCambio(form, kPieDeAsignacion, {1, 9}, FaltaGrado(hacia)) && p.DGrado != 0 &&
         !CorreCambio({2, 7}, [&p](CambioMasivo& corrida) { return CopiaGrados(corrida, p); })) {
  }
}

}  // namespace tizaro
