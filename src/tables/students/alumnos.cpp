/*
 * Builds a student from its rows in AlumH, AlumCl and AlumDat, and writes it back to the three in
 * one transaction. Walks and steps run over a single table, of headers or of school-year rows, and
 * Carga turns each row they meet into a student. Lee, Graba and Refo leave the document they
 * succeeded with in actual_, on which RefoActual and BorraActual then work.
 */
#include "tables/students/alumnos.h"

#include <memory>

#include "platform/error.h"
#include "tables/base.h"
#include "tables/students/filas_de_alumno.h"
#include "util/texto.h"

namespace tizaro {

namespace {

TCLInfoRec BloqueDe(const RAlumClTipo& fila) { return {fila.Nivel, fila.Legajo, fila.Grado, fila.Codigo}; }

RAlumClTipo FilaDe(DocTipo documento, int ciclo, const TCLInfoRec& bloque) {
  return {documento, AnioDe(ciclo), bloque.Nivel, bloque.Legajo, bloque.Grado, bloque.Codigo};
}

[[noreturn]] void Falla(PxStatus estado, std::string_view tarea) {
  throw ErrorFatal(FormatStr("Error %d %s", estado, tarea));
}

// Reads the student with that document; false when there is none. A student is written whole, so one that lacks a part
// was either deleted a moment ago or is damaged.
bool Carga(TAlumno& alumno, DocTipo documento, LecturaDeAlumno lectura) {
  // Filled apart and moved at the end, so a failed read leaves `alumno` as it was, and a
  // successful one keeps none of its old blocks.
  TAlumno leido{.Doc = documento, .Parcial = (lectura.modo & Al_Parcial) != 0};
  if (!AlumH.Relee(leido)) return false;
  if (lectura.modo & AL_CicloActual) {
    // A student without a row for that year is still read, just without the block.
    if (const auto fila = AlumCl.Busca(documento, AnioDe(lectura.ciclo))) leido.Info(lectura.ciclo) = BloqueDe(*fila);
  } else {
    for (const RAlumClTipo& fila : AlumCl.Con(documento)) leido.Info(CicloDe(fila.Anio)) = BloqueDe(fila);
  }
  if (!leido.Parcial && !AlumDat.Relee(leido)) {
    // The header is read again to tell the two cases apart: if it is gone too, the student was
    // deleted in between; if it is still there, the data are damaged.
    if (AlumH.Relee(leido)) Falla(kPxNoEncontrado, "leyendo archivo de datos adicionales.");
    return false;
  }
  alumno = std::move(leido);
  return true;
}

bool Carga(TAlumno& alumno, const TAlumno& cabecera, LecturaDeAlumno lectura) {
  return Carga(alumno, cabecera.Doc, lectura);
}

bool Carga(TAlumno& alumno, const RAlumClTipo& fila, LecturaDeAlumno lectura) {
  if (Carga(alumno, fila.Doc, lectura)) return true;
  // The same test from the other side: a row that is still stored but has no header means damage,
  // not a deletion.
  if (AlumCl.Busca(fila.Doc, fila.Anio)) Falla(kPxNoEncontrado, "leyendo archivo de datos cabecera.");
  return false;
}

// The students that these headers or school-year rows belong to.
template <class Fila>
Recorrido<TAlumno> AlumnosDe(Recorrido<Fila> recorrido, LecturaDeAlumno lectura) {
  // The shared pointer lets copies of this function advance one and the same walk. Rows whose
  // student has just been deleted are skipped.
  return Recorrido<TAlumno>(
      [filas = std::make_shared<Recorrido<Fila>>(std::move(recorrido)), lectura](TAlumno& alumno) {
        while (const Fila* fila = filas->Siguiente())
          if (Carga(alumno, *fila, lectura)) return true;
        return false;
      });
}

// Puts the walk just after the year's last row: on the first row of a later year, or past the table's end.
void TrasElAnio(int anio, IndiceDe<RAlumClTipo> indice) {
  // Only the year is set, so after 1999 the search starts at 2000 with the rest of the key at 0.
  // The result is ignored because only the position matters.
  RAlumClTipo fila{.Anio = anio + 1};
  AlumCl.Lee(fila, indice, IxLectura::SKey);
}

// Reads through an index that begins with the school year, as if the table held only the year of `fila`.
bool LeeDelAnio(RAlumClTipo& fila, IndiceDe<RAlumClTipo> indice, IxLectura modo) {
  // Kept apart because the read overwrites `fila`.
  const int anio = fila.Anio;
  if (modo == IxLectura::First) {
    // Starts from the lowest key of the year. If the year has no rows, the search lands on a later
    // one and the comparison below rejects it.
    fila = {.Anio = anio};
    modo = IxLectura::SKey;
  } else if (modo == IxLectura::Last) {
    TrasElAnio(anio, indice);
    modo = IxLectura::Previous;
  }
  if (!AlumCl.Lee(fila, indice, modo)) return false;
  if (fila.Anio == anio) return true;
  // A step that meets another year ends the walk on the year's edge, on its last or first student, so the step the
  // other way reads the one next to that student. Only past the table's own end does the step back read it again.
  if (modo == IxLectura::Next) AlumCl.Lee(fila, indice, IxLectura::Previous);
  // This also serves Last, which was turned into Previous above: in a year without rows it steps
  // into an earlier year and back out.
  if (modo == IxLectura::Previous) AlumCl.Lee(fila, indice, IxLectura::Next);
  return false;
}

// Another workstation may delete a student between the read of one row and the next; the read is then repeated.
bool LeePorCabecera(TAlumno& alumno, ListAlumnoTipo orden, IxLectura modo, LecturaDeAlumno lectura) {
  // Carries the key fields of all three header orders, so a step starts from the place of
  // `alumno`. On a repeat it holds the deleted row, and Next goes on from there.
  TAlumno cabecera{.Doc = alumno.Doc, .Nombre = alumno.Nombre, .NFlia = alumno.NFlia};
  while (AlumH.Lee(cabecera, IndiceDe<TAlumno>{orden}, modo))
    if (Carga(alumno, cabecera, lectura)) return true;
  return false;
}

bool LeePorCiclo(TAlumno& alumno, ListAlumnoTipo orden, IxLectura modo, LecturaDeAlumno lectura) {
  const IndiceDe<RAlumClTipo> indice = orden == AlumnoNivel ? AlumClNivLeg : AlumClGrLeg;
  // The const form of Info is chosen on purpose: the other one would add an empty block to a
  // student who has none for that year.
  RAlumClTipo fila = FilaDe(alumno.Doc, lectura.ciclo, std::as_const(alumno).Info(lectura.ciclo));
  while (LeeDelAnio(fila, indice, modo))
    if (Carga(alumno, fila, lectura)) return true;
  return false;
}

void GrabaCiclo(const RAlumClTipo& fila) {
  if (!AlumCl.Graba(fila)) Falla(AlumCl.LastErr(), "al grabar archivo de datos de ciclo.");
}

// Matches the stored years against the blocks of `nuevo`. A stored year without a block was not
// read, so it keeps its contents and only takes the new document. Blocks left over at the end are
// new years. With 98 and 99 stored, and blocks for 99 (level 0) and 100 (level 2), 98 stays, 99 is
// deleted and 100 is added.
bool RefoCiclos(DocTipo documento, const TAlumno& nuevo) {
  std::map<int, TCLInfoRec> pendientes = nuevo.CLInfo;
  // Goes through a list, since the loop may delete rows or change the document they are found by.
  for (const RAlumClTipo& guardada : AlumCl.Con(documento).Lista()) {
    const int ciclo = CicloDe(guardada.Anio);
    const auto bloque = pendientes.extract(ciclo);
    const RAlumClTipo fila = FilaDe(nuevo.Doc, ciclo, bloque ? bloque.mapped() : BloqueDe(guardada));
    if (fila == guardada) continue;
    if (!(fila.Nivel == 0 ? AlumCl.Borra(guardada) : AlumCl.Refo(guardada, fila))) return false;
  }
  for (const auto& [ciclo, bloque] : pendientes)
    if (bloque.Nivel != 0) GrabaCiclo(FilaDe(nuevo.Doc, ciclo, bloque));
  return true;
}

// After a partial read the additional members of `nuevo` are blank and must not be written. Only a
// change of document then needs work: the stored data are fetched and rewritten under the new one.
bool RefoAdicionales(const TAlumno& viejo, const TAlumno& nuevo) {
  if (!nuevo.Parcial) return AlumDat.Refo(viejo, nuevo);
  if (viejo.Doc == nuevo.Doc) return true;
  std::optional<TAlumno> guardados = AlumDat.Busca(viejo.Doc);
  if (!guardados) return true;
  guardados->Doc = nuevo.Doc;
  return AlumDat.Refo(viejo, *guardados);
}

}  // namespace

void IxAlEstado::Abre() {
  AlumH.Abre();
  AlumCl.Abre();
  AlumDat.Abre();
}

int IxAlEstado::Cant() { return AlumH.Cant(); }

std::optional<TAlumno> IxAlEstado::Busca(DocTipo documento, LecturaDeAlumno lectura) {
  TAlumno alumno;
  if (!Carga(alumno, documento, lectura)) return std::nullopt;
  return alumno;
}

std::optional<TAlumno> IxAlEstado::BuscaPorLegajo(int nivel, int legajo, LecturaDeAlumno lectura) {
  return DeLegajos(nivel, legajo, legajo, lectura).Primero();
}

// Every block is read, so no year is named.
bool IxAlEstado::Relee(TAlumno& alumno) { return Carga(alumno, alumno.Doc, {Al_Completo, 0}); }

Recorrido<TAlumno> IxAlEstado::Todos(ListAlumnoTipo orden, LecturaDeAlumno lectura) {
  switch (orden) {
    case AlumnoNombre: return AlumnosDe(AlumH.Por(AlumHNombre).Todos(), lectura);
    case AlumnoFlia: return AlumnosDe(AlumH.Por(AlumHFlia).Todos(), lectura);
    case AlumnoNivel: return AlumnosDe(AlumCl.Por(AlumClNivLeg).Con(AnioDe(lectura.ciclo)), lectura);
    case AlumnoGrLeg: return AlumnosDe(AlumCl.Por(AlumClGrLeg).Con(AnioDe(lectura.ciclo)), lectura);
    case AlumnoNumero: break;
  }
  return AlumnosDe(AlumH.Todos(), lectura);
}

Recorrido<TAlumno> IxAlEstado::DeFamilias(int desde, int hasta, LecturaDeAlumno lectura) {
  return AlumnosDe(AlumH.Por(AlumHFlia).Entre(desde, hasta), lectura);
}

Recorrido<TAlumno> IxAlEstado::DeNiveles(int desde, int hasta, LecturaDeAlumno lectura) {
  return AlumnosDe(AlumCl.Por(AlumClNivLeg).Entre(AnioDe(lectura.ciclo), desde, hasta), lectura);
}

Recorrido<TAlumno> IxAlEstado::DeGrados(int desde, int hasta, LecturaDeAlumno lectura) {
  return AlumnosDe(AlumCl.Por(AlumClGrLeg).Entre(AnioDe(lectura.ciclo), desde, hasta), lectura);
}

Recorrido<TAlumno> IxAlEstado::DeLegajos(int nivel, int desde, int hasta, LecturaDeAlumno lectura) {
  // Year and level are fixed and only the last part of the key ranges: level 2, numbers 100 to
  // 150.
  return AlumnosDe(AlumCl.Por(AlumClNivLeg).Entre(AnioDe(lectura.ciclo), nivel, desde, hasta), lectura);
}

bool IxAlEstado::Graba(const TAlumno& alumno) {
  // Cleared first, so that it stays false whether a write below returns false or throws.
  existe_ = false;
  Transaccion transaccion(*Db);
  if (!AlumH.Graba(alumno)) return false;
  for (const auto& [ciclo, bloque] : alumno.CLInfo)
    if (bloque.Nivel != 0) GrabaCiclo(FilaDe(alumno.Doc, ciclo, bloque));
  if (!AlumDat.Graba(alumno)) return false;
  transaccion.Commit();
  actual_ = alumno.Doc;
  return existe_ = true;
}

bool IxAlEstado::Refo(const TAlumno& viejo, const TAlumno& nuevo) {
  existe_ = false;
  Transaccion transaccion(*Db);
  if (!AlumH.Refo(viejo, nuevo) || !RefoCiclos(viejo.Doc, nuevo) || !RefoAdicionales(viejo, nuevo)) return false;
  transaccion.Commit();
  actual_ = nuevo.Doc;
  return existe_ = true;
}

bool IxAlEstado::Borra(const TAlumno& alumno) {
  Transaccion transaccion(*Db);
  existe_ = AlumH.Busca(alumno.Doc).has_value();
  // A student who is already gone counts as deleted.
  if (!existe_) return true;
  if (!AlumDat.Busca(alumno.Doc)) throw ErrorFatal("Error leyendo archivo de datos adicionales en BorraAlumno.");
  if (!AlumH.Borra(alumno) || !AlumDat.Borra(alumno)) return false;
  // Goes by the stored rows and not by CLInfo, which may hold only one year.
  for (const RAlumClTipo& fila : AlumCl.Con(alumno.Doc))
    if (!AlumCl.Borra(fila)) return false;
  transaccion.Commit();
  existe_ = false;
  return true;
}

Candado IxAlEstado::LockReg(TAlumno& alumno, LecturaDeAlumno lectura) {
  // The lock must come before the read, or another workstation could change the student between
  // the two.
  Candado candado = AlumH.LockReg(alumno);
  Carga(alumno, alumno.Doc, lectura);
  return candado;
}

bool IxAlEstado::Lee(TAlumno& alumno, IxLectura modo, LecturaDeAlumno lectura) {
  // A step keeps the current student, so after running off the end RefoActual still has its
  // document, while BorraActual refuses because existe_ is false. Any other read forgets it first.
  if (modo != IxLectura::Next && modo != IxLectura::Previous) actual_.reset();
  // Relies on the order of ListAlumnoTipo: everything from AlumnoNivel on is read by school year.
  existe_ = (orden_ >= AlumnoNivel ? LeePorCiclo : LeePorCabecera)(alumno, orden_, modo, lectura);
  // A key that is not found says nothing about the end of the table.
  fin_ = !existe_ && modo != IxLectura::Key;
  if (existe_) actual_ = alumno.Doc;
  return existe_;
}

// The document alone is enough to stand for the old student.
bool IxAlEstado::RefoActual(const TAlumno& nuevo) { return existe_ = actual_ && Refo({.Doc = *actual_}, nuevo); }

bool IxAlEstado::BorraActual() { return existe_ && actual_ && Borra({.Doc = *actual_}); }

bool IxAlEstado::Reordena(ListAlumnoTipo orden) {
  orden_ = orden;
  return true;
}

std::string LeeObsAlumno(DocTipo documento) { return AlumDat.LeeMemo({.Doc = documento}); }
bool GrabaObsAlumno(DocTipo documento, std::string_view memo) { return AlumDat.GrabaMemo({.Doc = documento}, memo); }

}  // namespace tizaro
