/*
 * Prints two lists from the family file: full data sheets for a range of family numbers, and the
 * mothers by name with their family numbers. The first gives each family a sheet of its own and
 * numbers the sheets itself; the second runs through Listado, which prints the heading and keeps
 * the line count.
 */
#include "academic/lists/datos_de_familia.h"
#include "academic/lists/listas.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

void ImprimeLineas(const std::vector<std::string>& lineas) {
  for (const std::string& linea : lineas) Println(linea);
}

// The length is fixed at 56 lines: a blank, three headings, 17 lines for each parent and 9 for
// each contact. A line added to either block lengthens every sheet, and nothing here counts lines.
void ImprimeFicha(const RFliaTipo& familia) {
  Println();
  Println("Datos del Padre ...");
  ImprimeLineas(DatosDeProgenitor(familia.Padre));
  Println("Datos de la Madre ...");
  ImprimeLineas(DatosDeProgenitor(familia.Madre));
  Println("Datos Adicionales ...");
  ImprimeLineas(DatosDeAlternativo(familia.Alt1));
  ImprimeLineas(DatosDeAlternativo(familia.Alt2));
}

}  // namespace

void ListaFlia() {
  const Ventana ventana({4, 13, 77, 22}, " Listado General Datos de Familias ");
  int desde = 0;
  int hasta = 0;
  Form form;
  form.Add<FWord>({2, 2}, " Desde Familia Número  : "_cp, desde, 1, 9999);
  form.Add<FWord>({2, 4}, " Hasta Familia Número  : "_cp, hasta, 1, 9999);
  // An upper number left at 0 is taken as no request, the same as leaving the form.
  if (!PideParametros(form, {.x = 18, .y = 7}) || hasta == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  int hoja = 0;
  for (const RFliaTipo& familia : Flia.Desde(desde)) {
    // The walk goes up by family number, so the first one above hasta ends it.
    if (familia.Numero > hasta || ImpreParada()) break;
    // hoja counts printed sheets, not family numbers: if a range from 10 to 20 holds only families
    // 12 and 15, they get sheets 1 and 2.
    Println(PicaOn + CondOff +
            FormatStr("LISTADO DE FAMILIAS - %-32s%s - Hoja Nro.: %2d", RMaster.Nombre, MFecha(GetFecha()), ++hoja));
    EntreRayas(80, {Spc(30) + "Familia Nro.: " + StrL(familia.Numero)});
    ImprimeFicha(familia);
    Print(FF);
  }
}

void ListaMadres() {
  const Ventana ventana({9, 17, 71, 21});
  if (!ConfirmaListado({.x = 12, .y = 2, .separacion = 9})) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Listado listado({.lineas = 62, .encabezado = [](int hoja) {
                     Println(PicaOn + CondOff + LineaDeTitulo("LISTADO DE MADRES -- %-31s-- %s -- Hoja: %s", hoja));
                     EntreRayas(80, {"           Nombre de la Madre                   Nro. de Familia"});
                   }});
  // Going through the index by mother's name gives the order, so no sort is needed.
  for (const RFliaTipo& familia : Flia.Por(FliaNMadre).Todos()) {
    if (ImpreParada()) break;
    const std::string madre = familia.Madre.Nombre();
    // A family without a mother's name takes no line.
    if (!madre.empty()) listado.Linea(Spc(10) + UsingS(madre, 42) + StrL(familia.Numero, 5));
  }
  Print(FF);
}

}  // namespace tizaro
