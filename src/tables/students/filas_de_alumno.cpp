/*
 * Declares the three tables that together hold a student, each with a key that begins with the
 * document. AlumH and AlumDat are both bound to TAlumno but to different members, so reading both
 * into one object completes it. AlumCl has its own row type, with one row for each school year.
 */
#include "tables/students/filas_de_alumno.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<TAlumno> AlumH("ALUMNO", [](Diseno& t, TAlumno& r) {
  t.N("DOCUMENTO", r.Doc);
  t.A("NOMBRE", 30, r.Nombre);
  t.S("NFLIA", r.NFlia);
  t.A("SEXO", r.Sexo);
  t.D("FINGRESO", r.FIngreso);
  t.D("FEGRESO", r.FEgreso);
  // Gives the name index its 15-character column; std::identity passes the name on as it is.
  t.Derivada("IDX_NOMBRE", 15, r.Nombre, std::identity{});
  t.Indice(AlumHNombre);
  t.Indice(AlumHFlia);
});

Tabla<TAlumno> AlumDat("ALUMDAT", [](Diseno& t, TAlumno& r) {
  t.N("DOCUMENTO", r.Doc);
  t.D("NAC_FECHA", r.Nacimiento.Fecha);
  t.A("NAC_CIUDAD", 25, r.Nacimiento.Ciudad);
  t.A("NAC_PCIA", 15, r.Nacimiento.Pcia);
  t.A("NAC_PAIS", 15, r.Nacimiento.Pais);
  t.A("COLANT_NOMBRE", 20, r.ColegioAnt.Nombre);
  t.A("COLANT_DOMIC", 20, r.ColegioAnt.Domicilio);
  t.A("OBRA_SOCIAL", 70, r.OSocial);
  t.A("NAFILIADO", 15, r.NAfiliado);
  t.A("PED_NOMBRE", 50, r.PediatraInfo.Nombre);
  t.A("PED_DOMIC", 25, r.PediatraInfo.Domicilio);
  t.A("PED_TEL", 20, r.PediatraInfo.Tel);
  t.A("PED_URGENCIAS", 25, r.PediatraInfo.Urgencias);
  t.A("ENFERMEDAD_1", 50, r.Enfermedad1);
  t.A("ENFERMEDAD_2", 50, r.Enfermedad2);
  t.A("BAU_LUGAR", 25, r.Bautismo.Lugar);
  t.A("BAU_LOCAL", 25, r.Bautismo.Local);
  t.D("BAU_FECHA", r.Bautismo.Fecha);
  t.A("BAU_PADRINO", 30, r.Bautismo.Padrino);
  t.A("BAU_MADRINA", 30, r.Bautismo.Madrina);
  // No member of TAlumno is bound to the memo, which is read and written through LeeObsAlumno and
  // GrabaObsAlumno.
  t.M("OBSERVACIONES", 100);
});

Tabla<RAlumClTipo> AlumCl("ALUMCL", [](Diseno& t, RAlumClTipo& r) {
  t.N("DOCUMENTO", r.Doc);
  t.S("CICLO", r.Anio);
  t.S("NIVEL", r.Nivel);
  t.S("LEGAJO", r.Legajo);
  t.S("GRADO", r.Grado);
  // Fee numbers run from 0 to kMaxNroCuota, both included. The width of 15 is one character for
  // each item.
  for (int cuota = 0; cuota <= kMaxNroCuota; ++cuota) t.A(Numerada("COD_CTA_", cuota), 15, r.Codigo[cuota]);
  t.Indice(AlumClNivLeg);
  t.Indice(AlumClGrLeg);
});

}  // namespace tizaro
