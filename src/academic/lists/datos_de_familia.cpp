/*
 * Turns the records of parents and contacts into finished lines of text, and composes the title
 * line of a list. Nothing is printed here: the caller sends the strings in order, and an empty
 * string stands for a blank line.
 */
#include "academic/lists/datos_de_familia.h"

#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/nombres.h"
#include "util/numeros.h"

namespace tizaro {

std::vector<std::string> DatosDeProgenitor(const MadrePadreInfoTipo& p) {
  const NacimientoTipo& nac = p.Nacimiento;
  // Estudio is read at positions 1 to 4. The character is wrapped in a string because adding a
  // bare char to a literal would move the pointer instead of joining text.
  const auto estudio = [&](int i) { return std::string(1, p.Estudio[i]); };
  // The block has 17 lines whatever data is absent, as an empty field still keeps its label.
  // Doc.Tipo indexes DocStr directly, so it must be a valid position there.
  return {"",
          " Apellido y Nombre   : " + p.Nombre(),
          "",
          " Fecha de Nacimiento : " + MFecha(nac.Fecha),
          " Lugar de Nacimiento : " + nac.Ciudad + ", " + nac.Pcia + ", " + nac.Pais,
          " Documento Tipo/Nro. : " + std::string(DocStr[p.Doc.Tipo]) + " / " + Using(p.Doc.Numero, 10, 0),
          "",
          " Domicilio     : " + p.Direccion(),
          " C.Postal/Local: (" + StrL(p.CPostal, 4) + ") " + UsingS(p.Localidad, 25),
          " Provincia     : " + UsingS(p.Pcia, 15) + " Pais: " + UsingS(p.Pais, 15),
          " Teléfono      : "_cp + p.Te,
          "",
          " Estudios      : Prim. [ " + estudio(1) + " ]  Secu. [ " + estudio(2) + " ]  Terc. [ " + estudio(3) +
              " ]  Univ. [ " + estudio(4) + " ]",
          " Ocupación     : "_cp + p.Ocupacion + "  Función : "_cp + p.Funcion,
          " Domc. Laboral : " + UsingS(p.DomicLaboral, 26) + " Te.: " + p.TeLab,
          " e-mail        : " + p.email,
          ""};
}

std::vector<std::string> DatosDeAlternativo(const Alternativo& a) {
  // Nine lines, also fixed, with a blank one at each end to set the contact apart from its
  // neighbours.
  return {"",
          " Nombre        : " + a.Nombre,
          "",
          " Domicilio     : " + a.Direccion,
          " C.Postal/Local: (" + StrL(a.CPostal, 4) + ") " + UsingS(a.Localidad, 25),
          " Provincia     : " + UsingS(a.Pcia, 15) + " Pais: " + UsingS(a.Pais, 15),
          " Teléfono      : "_cp + a.Te,
          " Parentezco    : " + a.Referencia,
          ""};
}

std::string TituloDeLista(std::string_view titulo, int hoja) {
  // The title becomes part of the format itself, so a percent sign in it would be taken as a
  // conversion.
  return LineaDeTitulo(std::string(titulo) + "%-32s%s - Hoja Nro.: %s", hoja);
}

}  // namespace tizaro
