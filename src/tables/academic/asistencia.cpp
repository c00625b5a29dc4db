/*
 * Lays out the attendance sheet as one wide row, with the grades side by side instead of in rows
 * of their own.
 */
#include "tables/academic/asistencia.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RAsisTipo> Asis("ASISTE", [](Diseno& t, RAsisTipo& r) {
  t.S("NIVEL", r.Nivel);
  t.D("FECHA", r.Fecha);
  // Places count from 1, as in the Vector. Five columns for each of 30 places make 150, so
  // changing MaxGrados changes the table's layout.
  for (int i = 1; i <= MaxGrados; ++i) {
    t.S(Numerada("GRADO_", i, 2), r.Grados[i].Grado);
    t.S(Numerada("V_INS_", i, 2), r.Grados[i].V_Ins);
    t.S(Numerada("M_INS_", i, 2), r.Grados[i].M_Ins);
    t.S(Numerada("V_PRE_", i, 2), r.Grados[i].V_Pres);
    t.S(Numerada("M_PRE_", i, 2), r.Grados[i].M_Pres);
  }
});

}  // namespace tizaro
