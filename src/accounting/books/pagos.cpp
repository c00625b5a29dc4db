/*
 * Walks the students' current account by date and looks up the student behind a movement. A
 * student who is not found keeps the default texts, with only the document filled in.
 */
#include "accounting/books/pagos.h"

#include "tables/students/alumnos.h"
#include "workstation/globales.h"

namespace tizaro {

void RecorrePorFecha(Fecha desde, Fecha hasta, const std::function<bool(const RCCTipo&)>& cada) {
  for (const RCCTipo& movimiento : CC.Por(IdxCCFecha).Desde(desde)) {
    if (hasta != 0 && movimiento.Fecha > hasta) return;
    if (!cada(movimiento)) return;
  }
}

AlumnoDelPago LeeAlumnoDelPago(const RCCTipo& movimiento) {
  AlumnoDelPago datos{.Doc = movimiento.Doc};
  const auto alumno = Alumno.Busca(movimiento.Doc, {Al_Parcial, Ciclo_Actual});
  if (!alumno) return datos;
  // The year is that of the fee, which may differ from the year of the payment.
  const TCLInfoRec& info = alumno->Info(movimiento.Cuota.Ciclo());
  datos.Nombre = alumno->Nombre;
  datos.Nivel = info.Nivel;
  datos.Legajo = info.Legajo;
  datos.Beca = alumno->TieneBeca(movimiento.Cuota);
  datos.Existe = true;
  return datos;
}

}  // namespace tizaro
