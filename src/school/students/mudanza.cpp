#include "school/students/mudanza.h"

#include <vector>

#include "tables/academic/asignaturas.h"
#include "tables/base.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/citas.h"
#include "tables/students/promesas.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"

namespace tizaro {
namespace {

// Gives each row its new owner. When the owner is part of the key, the row is filed under the new key, where it
// replaces any row left there before, and the old one goes.
template <class R, class Cambio>
bool Mueve(Tabla<R>& tabla, const std::vector<R>& filas, Cambio cambia, bool cambiaLaClave) {
  for (const R& fila : filas) {
    R movida = fila;
    cambia(movida);
    if (movida == fila) continue;
    if (!(cambiaLaClave ? tabla.Guarda(movida) && tabla.Borra(fila) : tabla.Refo(fila, movida))) return false;
  }
  return true;
}

template <class R>
bool MueveDocumento(Tabla<R>& tabla, DocTipo viejo, DocTipo nuevo) {
  return Mueve(
      tabla, tabla.Con(viejo).Lista(), [nuevo](R& fila) { fila.Doc = nuevo; }, true);
}

Mudanza Muda(const TAlumno& viejo, const TAlumno& nuevo) {
  const bool otroDocumento = viejo.Doc != nuevo.Doc;
  const auto cambia = [&nuevo](auto& fila) {
    fila.Doc = nuevo.Doc;
    if constexpr (requires { fila.Flia; }) fila.Flia = nuevo.NFlia;
    if constexpr (requires { fila.NFlia; }) fila.NFlia = nuevo.NFlia;
  };
  if (!Mueve(CC, CC.Con(viejo.Doc).Lista(), cambia, otroDocumento)) return Mudanza::Rechazada;
  if (!Mueve(Prome, Prome.Con(viejo.NFlia, viejo.Doc).Lista(), cambia, true)) return Mudanza::Rechazada;
  if (otroDocumento &&
      !(MueveDocumento(Anali, viejo.Doc, nuevo.Doc) && MueveDocumento(Citas, viejo.Doc, nuevo.Doc) &&
        MueveDocumento(AlumVac, viejo.Doc, nuevo.Doc) && MueveDocumento(AlumReq, viejo.Doc, nuevo.Doc)))
    return Mudanza::Rechazada;
  return Alumno.Refo(viejo, nuevo) ? Mudanza::Hecha : Mudanza::Rechazada;
}

}  // namespace

ResultadoDeMudanza MudaAlumno(const TAlumno& viejo, const TAlumno& nuevo) {
  const Candado candado = CC.LockTabla(pxFL);
  if (!candado) return {Mudanza::Ocupada};
  Transaccion transaccion(*Db);
  if (viejo.Doc != nuevo.Doc) {
    if (const auto otro = Alumno.Busca(nuevo.Doc, {.modo = Al_Parcial})) return {Mudanza::DocumentoAjeno, otro->Nombre};
    if (!CC.Con(nuevo.Doc).Vacio()) return {Mudanza::MovimientosAjenos};
  }
  const Mudanza estado = Muda(viejo, nuevo);
  if (estado == Mudanza::Hecha) transaccion.Commit();
  return {estado};
}

}  // namespace tizaro
