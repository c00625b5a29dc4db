#include "tables/fees/aranceles.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RArancelTipo> Arancel("ARANCEL", [](Diseno& t, RArancelTipo& r) {
  t.CicloYNumero(r.Cuota);
  t.S("NIVEL", r.Nivel);
  for (int i = 1; i <= kItemsDeCuota; ++i) t.Moneda(Numerada("IMPORTE_", i, 2), r.Importe[i]);
});

Tabla<RMateriaTipo> Materia("MATERIAS", [](Diseno& t, RMateriaTipo& r) {
  t.CicloYNumero(r.Cuota);
  t.S("NIVEL", r.Nivel);
  for (int i = 1; i <= kItemsDeCuota; ++i) t.A(Numerada("MAT_", i, 2), 25, r.Nombre[i]);
});

Tabla<RVctoTipo> Vcto("VENCTO", [](Diseno& t, RVctoTipo& r) {
  t.CicloYNumero(r.Cuota);
  for (int i = 1; i <= kFechasDeCuota; ++i) {
    t.D(Numerada("V", i) + "_FECHA", r.Vcto[i].Fecha);
    t.N(Numerada("V", i) + "_RECARGO", r.Vcto[i].Recgo);
  }
});

Tabla<RCAliasTipo> CAlias("CTAALIAS", [](Diseno& t, RCAliasTipo& r) {
  t.CicloYNumero(r.Cuota);
  t.A("ALIAS", 10, r.Alias);
});

}  // namespace tizaro
