/*
 * Carries a student's rows from one document or family to another inside a single transaction.
 * MudaAlumno locks the current-account table, turns away a new document that is already in use,
 * and then has Traslado walk the dependent tables before rewriting the student. The first table to
 * refuse stops the chain, and since only a move that ends as Hecha is committed, the rows already
 * moved go back.
 */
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
#include "workstation/globales.h"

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
    // The new row is written before the old one goes. A refusal stops here, and the caller's
    // transaction must undo the rows already done.
    if (!(cambiaLaClave ? tabla.Guarda(movida) && tabla.Borra(fila) : tabla.Refo(fila, movida))) return false;
  }
  return true;
}

// One student's move, the student last. When a table refuses because another workstation holds a row, it says who.
class Traslado {
 public:
  Traslado(const TAlumno& viejo, const TAlumno& nuevo) : viejo_(viejo), nuevo_(nuevo) {}

  ResultadoDeMudanza Muda() {
    const bool otroDocumento = viejo_.Doc != nuevo_.Doc;
    const auto cambia = [this](auto& fila) {
      fila.Doc = nuevo_.Doc;
      if constexpr (requires { fila.Flia; }) fila.Flia = nuevo_.NFlia;
      if constexpr (requires { fila.NFlia; }) fila.NFlia = nuevo_.NFlia;
    };
    // Family is not part of the CC key, so those rows are rewritten in place while the document
    // stays the same. Promises are filed by family and document, so they are refiled when either
    // changes.
    const bool movidos = Mueve(CC, CC.Con(viejo_.Doc).Lista(), cambia, otroDocumento) &&
                         Mueve(Prome, Prome.Con(viejo_.NFlia, viejo_.Doc).Lista(), cambia, true) &&
                         (!otroDocumento || (MueveDocumento(Anali) && MueveDocumento(Citas) &&
                                             MueveDocumento(AlumVac) && MueveDocumento(AlumReq)));
    if (!movidos) return retenida_ ? ResultadoDeMudanza{Mudanza::Retenida, *retenida_} : Rechazada();
    return Alumno.Refo(viejo_, nuevo_) ? ResultadoDeMudanza{} : Rechazada();
  }

 private:
  static ResultadoDeMudanza Rechazada() { return {Mudanza::Rechazada}; }

  template <class R, class Cambio>
  bool Mueve(Tabla<R>& tabla, const std::vector<R>& filas, Cambio cambia, bool cambiaLaClave) {
    // The qualifier picks the free function; unqualified, the name would find this member again
    // and recurse without end.
    if (tizaro::Mueve(tabla, filas, cambia, cambiaLaClave)) return true;
    if (tabla.Bloqueada()) retenida_ = tabla.QuienBloquea();
    return false;
  }

  template <class R>
  bool MueveDocumento(Tabla<R>& tabla) {
    return Mueve(
        tabla, tabla.Con(viejo_.Doc).Lista(), [this](R& fila) { fila.Doc = nuevo_.Doc; }, true);
  }

  const TAlumno& viejo_;
  const TAlumno& nuevo_;
  std::optional<std::string> retenida_;
};

}  // namespace

ResultadoDeMudanza MudaAlumno(const TAlumno& viejo, const TAlumno& nuevo) {
  // Declared before the transaction, so it is destroyed after it: the accounts stay locked until
  // the commit or the rollback is over.
  const Candado candado = CC.LockTabla(pxFL);
  if (!candado) return {Mudanza::Ocupada};
  Transaccion transaccion(*Db);
  // With an unchanged document these searches would find the student being moved.
  if (viejo.Doc != nuevo.Doc) {
    if (const auto otro = Alumno.Busca(nuevo.Doc, {Al_Parcial, Ciclo_Actual}))
      return {Mudanza::DocumentoAjeno, otro->Nombre};
    if (!CC.Con(nuevo.Doc).Vacio()) return {Mudanza::MovimientosAjenos};
  }
  ResultadoDeMudanza resultado = Traslado(viejo, nuevo).Muda();
  if (resultado.estado == Mudanza::Hecha) transaccion.Commit();
  return resultado;
}

}  // namespace tizaro
