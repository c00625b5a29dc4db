/*
 * Gathers the program's global tables, whose record types differ, into one list that code can walk
 * through their common base, TPxEstado. The list holds addresses only, so asking for it neither
 * builds nor copies a table. Callers get a view of a single array, and its order is part of what
 * they are promised.
 */
#include "tables/todas.h"

#include "tables/academic/asignaturas.h"
#include "tables/academic/asistencia.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/caja.h"
#include "tables/accounting/comprobantes.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/proveedores.h"
#include "tables/accounting/valores.h"
#include "tables/fees/aranceles.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/fees/documentos.h"
#include "tables/staff/docentes.h"
#include "tables/staff/usuarios.h"
#include "tables/students/citas.h"
#include "tables/students/familias.h"
#include "tables/students/filas_de_alumno.h"
#include "tables/students/grados.h"
#include "tables/students/promesas.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"

namespace tizaro {

std::span<TPxEstado* const> TodasLasTablas() {
  // Static because the span returned does not own its elements: a local array would be gone when
  // the caller read it. A new table has to be entered here, at its place in the catalogue, to be
  // reached through this list.
  static TPxEstado* const kTablas[] = {
      &AlumH,   &AlumCl,  &AlumDat, &Flia,    &Grado,   &Prome, &Citas,
      &Vacunas, &AlumVac, &Requeri, &AlumReq,                             // students
      &User,    &Claves,  &Docen,   &Cargo,                               // staff
      &Anos,    &Asig,    &Anali,   &Asis,                                // academic
      &CC,      &LogCC,   &FCC,     &Arancel, &Materia, &Vcto,  &CAlias,  // fees
      &CH,      &CMov,    &CDVto,   &ProVs,   &Valor,   &Caja,            // vouchers and cash
      &Cuenta,  &Prove,   &Banco,   &BCodi,   &COpera,  &Cpro,  &Info,    // accounting masters
  };
  return kTablas;
}

}  // namespace tizaro
