#include "tables/staff/docentes.h"

#include "tables/diseno.h"

namespace tizaro {

Tabla<RDocenTipo> Docen("DOCENTES", [](Diseno& t, RDocenTipo& r) {
  t.S("LEGAJO", r.Legajo);
  t.A("NOMBRE", 40, r.Nombre);
  t.N("DOCUMENTO", r.Doc);
  t.A("CUIL", 15, r.Cuil);
  t.N("REGISTRO", r.Registro);
  t.D("NAC_FECHA", r.Nac.Fecha);
  t.A("NAC_CIUDAD", 15, r.Nac.Ciudad);
  t.A("NAC_PCIA", 15, r.Nac.Pcia);
  t.A("NAC_PAIS", 15, r.Nac.Pais);
  t.A("DOMICILIO", 30, r.Domicilio);
  t.A("TELEFONO", 20, r.Telefono);
  for (int i = 1; i <= MaxTitulo; ++i) {
    const std::string titulo = Numerada("T", i);
    t.A(titulo + "_DESC", 30, r.Titulos[i].Desc);
    t.D(titulo + "_FECHA", r.Titulos[i].Fecha);
    t.A(titulo + "_LUGAR", 30, r.Titulos[i].Lugar);
  }
  t.Indice(DocenNombre);
});

Tabla<RCargoTipo> Cargo("CARGOS", [](Diseno& t, RCargoTipo& r) {
  t.S("LEGAJO", r.Legajo);
  t.D("FALTA", r.FAlta);
  t.S("LINEA", r.Linea);
  t.D("FBAJA", r.FBaja);
  t.S("CARGO_LIC", r.Cargo_Lic);
  t.A("CARGO", 4, r.Cargo);
  t.A("SITUACION_1", 60, r.Situacion_1);
  t.A("SITUACION_2", 60, r.Situacion_2);
  t.S("TIPO", r.Tipo);
  t.A("OTRO_COLEGIO", r.Otro_Colegio, 'N');
});

}  // namespace tizaro
