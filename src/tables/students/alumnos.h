// The students, handled like a Tabla although each one lies in three.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/students/alumno.h"
#include "tables/tabla.h"

namespace tizaro {

// How much of a student is read; the two savings can be joined with |.
enum ModoDeAlumno {
  Al_Completo = 0,
  Al_Parcial = 1,      // without the additional data
  AL_CicloActual = 2,  // of the blocks, only that of the year asked for
};

// Every read names its school year: that of levels, student numbers and grades, and the only block read under
// AL_CicloActual.
struct LecturaDeAlumno {
  constexpr LecturaDeAlumno(int modo, int ciclo) : modo(modo), ciclo(ciclo) {}

  int modo;
  int ciclo;
};

// The last two orders hold only the students of one school year.
enum ListAlumnoTipo { AlumnoNumero, AlumnoNombre, AlumnoFlia, AlumnoNivel, AlumnoGrLeg };

class IxAlEstado {
 public:
  // As a table's.
  bool Existe() const { return existe_; }
  bool Fin() const { return fin_; }

  void Abre();
  int Cant();

  std::optional<TAlumno> Busca(DocTipo documento, LecturaDeAlumno lectura);
  std::optional<TAlumno> BuscaPorLegajo(int nivel, int legajo, LecturaDeAlumno lectura);
  bool Relee(TAlumno& alumno);

  Recorrido<TAlumno> Todos(ListAlumnoTipo orden, LecturaDeAlumno lectura);
  // Both ends are included. A family's students come by document; a level's or a grade's, by student number.
  Recorrido<TAlumno> DeFamilias(int desde, int hasta, LecturaDeAlumno lectura);
  Recorrido<TAlumno> DeNiveles(int desde, int hasta, LecturaDeAlumno lectura);
  Recorrido<TAlumno> DeGrados(int desde, int hasta, LecturaDeAlumno lectura);
  Recorrido<TAlumno> DeLegajos(int nivel, int desde, int hasta, LecturaDeAlumno lectura);
  Recorrido<TAlumno> DeFamilia(int familia, LecturaDeAlumno lectura) { return DeFamilias(familia, familia, lectura); }

  // Each write is all or nothing. Graba is false when the document is taken.
  bool Graba(const TAlumno& alumno);
  // A block without a level deletes its year. What was not read (other years, the additional data) stays as stored,
  // and follows the student to a new document.
  bool Refo(const TAlumno& alumno) { return Refo(alumno, alumno); }
  bool Refo(const TAlumno& viejo, const TAlumno& nuevo);
  bool Borra(const TAlumno& alumno);

  // Locks the student and then reads it afresh into `alumno`.
  Candado LockReg(TAlumno& alumno, LecturaDeAlumno lectura);

  // Steps to and fro in the current order; the key of the last two orders comes from the student's block of the year.
  bool Lee(TAlumno& alumno, IxLectura modo, LecturaDeAlumno lectura);
  bool RefoActual(const TAlumno& nuevo);
  bool BorraActual();
  bool Reordena(ListAlumnoTipo orden);
  ListAlumnoTipo Orden() const { return orden_; }

 private:
  ListAlumnoTipo orden_ = AlumnoNumero;
  std::optional<DocTipo> actual_;
  bool existe_ = false;
  bool fin_ = false;
};

inline IxAlEstado Alumno;

// A student's observations, as the bytes of a memo (util/memo.h). Writing stores them at once.
std::string LeeObsAlumno(DocTipo documento);
bool GrabaObsAlumno(DocTipo documento, std::string_view memo);

}  // namespace tizaro
