/*
 * Maps the vaccines and each student's doses to the columns of their tables.
 */
#include "tables/students/vacunas.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<TVacunasRec> Vacunas("Vacunas", [](Diseno& t, TVacunasRec& r) {
  t.S("NUMERO", r.Numero);
  t.A("DESCRIPCION", 15, r.Descripcion);
  t.A("ACTIVA", r.Activa, 'N');
});

Tabla<RAlumVacTipo> AlumVac("ALUMVAC", [](Diseno& t, RAlumVacTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.S("VACUNA", r.Vacuna);
  t.S("NIVEL", r.Nivel);
  // One date column for each dose, counted from 1 like the Vector that holds them.
  for (int i = 1; i <= MaxDosis; ++i) t.D(Numerada("DOSIS_", i), r.Dosis[i]);
  t.A("COMPLETA", r.Completa, 'N');
});

}  // namespace tizaro
