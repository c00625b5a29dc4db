/*
 * Carries the yearly bulk changes over the students. CorreCambio opens a transaction and hands the
 * caller's function a CambioMasivo, whose Cambia locks, rereads and rewrites one student at a
 * time. The locks pile up in the run and are let go when it ends.
 */
#include "school/yearly/cambio_masivo.h"

#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {

bool CambioMasivo::Cambia(const TAlumno& leido, const std::function<void(TAlumno&)>& cambio) {
  TAlumno guardado{.Doc = leido.Doc};
  Candado candado = Alumno.LockReg(guardado, {Al_Parcial | AL_CicloActual, Ciclo_Actual});
  if (!candado) {
    ocupante_ = candado.Usuario();
    return false;
  }
  candados_.push_back(std::move(candado));
  std::optional<TAlumno> alumno = Alumno.Busca(leido.Doc, {leido.Parcial ? Al_Parcial : Al_Completo, Ciclo_Actual});
  if (!alumno) return true;
  cambio(*alumno);
  return Alumno.Refo(*alumno);
}

bool CorreCambio(Punto avance, const std::function<bool(CambioMasivo&)>& cambio) {
  std::string ocupante;
  bool hecho = false;
  // The run's locks go with it, before any box waits for a key.
  const bool sinFallas = IntentaConArchivos([&] {
    // Declared before the transaction, so the locks are released after it has been committed or
    // undone.
    CambioMasivo corrida(avance);
    Transaccion transaccion(*Db);
    if (!cambio(corrida)) {
      ocupante = corrida.Ocupante();
      return;
    }
    transaccion.Commit();
    hecho = true;
  });
  if (hecho) return true;
  BorraFila(avance.y);
  if (!sinFallas) return false;
  // No name means that a table refused the write, not that another workstation held the student.
  if (ocupante.empty()) {
    AvisaQueNoSeGrabo();
  } else {
    ShowLock(ocupante);
  }
  // True although nothing was stored: the user has been told, and callers take it as the end of
  // this run.
  return true;
}

bool PideCambio(Form& form, std::string_view pie, Punto lugarDelPie, const std::function<Field*()>& falta) {
  WriteCStr(lugarDelPie, pie);
  form.Show();
  // The beep is the loop's step, so it sounds only when `falta` names a field and the form goes
  // back to it.
  for (Field* desde = &form.Primero();; Beep()) {
    if (form.Edit(*desde) == CEsc) return false;
    if (!falta || !(desde = falta())) return true;
  }
}

namespace {

void Muestra(Punto lugar, std::string_view texto, std::string_view valor) {
  WriteStr(lugar, texto, kNormal);
  WriteStr({lugar.x + Largo(texto), lugar.y}, valor, kBrillante);
}

}  // namespace

void CambioMasivo::MuestraAvance(std::string_view texto, int legajo, std::string_view resto) const {
  Muestra(avance_, texto, FormatStr("%4d", legajo) + std::string(resto));
}

void CambioMasivo::MuestraAlumno(const TAlumno& alumno) const {
  Muestra(avance_, " Analizando Alumno ... : ", UsingS(alumno.Nombre, 30));
}

bool ExisteDebito(DocTipo alumno, Cuota cuota) { return CC.Por(IdxCCCodi).Busca(alumno, cuota, ccDebito).has_value(); }

}  // namespace tizaro
