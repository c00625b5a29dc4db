/*
 * Runs the teachers' maintenance screen and supplies the lookup for fields that ask for a
 * teacher's number. AbmDocen gives Abm a window, a key form and a data form, with fields bound to
 * the record that Abm holds, and then leaves the dialogue to Run. The key field of that screen
 * uses BuscaDocente itself.
 */
#include "school/staff/docentes.h"

#include "shapes/abm.h"
#include "tables/staff/docentes.h"

namespace tizaro {

Buscador BuscaDocente() {
  const Busqueda<RDocenTipo> docentes{
      Docen, DocenNombre, " Búsqueda de Docentes "_cp, " Legajo  Apellido y Nombre",
      [](const RDocenTipo& docente) { return FormatStr(" %4d  %-40s ", docente.Legajo, docente.Nombre); }};
  // The two members tell the search which part of a teacher's record is the number and which the
  // name.
  return BuscadorDe(docentes, &RDocenTipo::Legajo, &RDocenTipo::Nombre);
}

void AbmDocen() {
  Abm<RDocenTipo> abm(Docen,
                      {.ventana = {2, 2, 78, 24},
                       .titulo = " A,B,M de Docentes ",
                       .filaDelPie = 21,
                       .pie = "        ~^←~:Anterior   ~^→~:Próximo   ~F2~:Graba   ~F10~:Borra   ~ESC~:Sale"_cp});
  Regla(14);
  WriteStr({1, 15}, "  Título(s) obtenido(s)         │ Fecha  │  Entidad que lo otorgó"_cp);
  Regla(16);
  Regla(20);
  abm.PreguntaDeBorrado = [](const RDocenTipo& docente) { return "Confirma el borrado del Docente " + docente.Nombre; };

  // A reference, not a copy: the fields below write straight into the record that Abm works on, so
  // they must be bound to this object.
  RDocenTipo& r = abm.Registro();
  abm.Clave().Add<FBusca>({2, 2}, " Número de Legajo  : "_cp, r.Legajo, 1, 9999, BuscaDocente());
  Form& datos = abm.Datos();
  datos.Add<FStr>({2, 4}, " Apellido y Nombre : ", r.Nombre, 40);
  datos.Add<TBList>({2, 5}, " Documento (T/Nro) : ", r.Doc.Tipo, Opciones({"CI", "PAS", "DNI", "LC", "LE"}, 0));
  datos.Add<FInt>({30, 5}, "/ ", r.Doc.Numero, 10000, 999999999);
  datos.Add<TCUIL>({45, 5}, " CUIL: ", r.Cuil, 15);
  datos.Add<FInt>({2, 6}, " Número de Registro: "_cp, r.Registro, 0, 99999999);
  datos.Add<FDate>({2, 8}, " Fecha de Nacimiento  ....  : ", r.Nac.Fecha);
  datos.Add<FStr>({2, 9}, " Lugar de Nacimiento Ciudad : ", r.Nac.Ciudad, 15);
  datos.Add<FStr>({2, 10}, "                     Pcia.  : ", r.Nac.Pcia, 15);
  datos.Add<FStr>({50, 10}, " Pais: ", r.Nac.Pais, 15);
  datos.Add<FStr>({2, 12}, " Direccion         : ", r.Domicilio, 30);
  datos.Add<FStr>({2, 13}, " Teléfono          : "_cp, r.Telefono, 20);
  // The titles start at row 17, between the rules on rows 16 and 20, which leaves room for three.
  for (int j = 1; j <= MaxTitulo; ++j) {
    datos.Add<FStr>({2, 16 + j}, "", r.Titulos[j].Desc, 30);
    datos.Add<FDate>({33, 16 + j}, "│ "_cp, r.Titulos[j].Fecha);
    datos.Add<FStr>({42, 16 + j}, "│ "_cp, r.Titulos[j].Lugar, 30);
  }
  abm.Run();
}

}  // namespace tizaro
