/*
 * Prints two lists of students: the general one, in the order the caller picks, and the list of
 * one grade with room for remarks. Each asks for its parameters, opens the printer, starts the
 * first page and then writes the lines while it reads, so no student is held in memory or sorted
 * here. The page headings are lambdas that use the function's locals by reference and run when
 * Listado begins a page. Giving up the form or failing to open the printer ends either list before
 * anything is printed.
 */
#include "academic/lists/datos_de_familia.h"
#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// Both lists read through this, so the cycle read is the same Ciclo_Actual that they later pass to
// alumno.Info().
LecturaDeAlumno SoloEsteCiclo() { return {Al_Parcial | AL_CicloActual, Ciclo_Actual}; }

// Level, student number, name and document, as every student list begins its line.
std::string NivelLegajoNombre(const TAlumno& alumno) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  return StrL(info.Nivel, 2) + " " + StrL(info.Legajo, 4) + " " + UsingS(alumno.Nombre, 31) + " " +
         StrL(alumno.Doc.Numero, 9);
}

struct ParametrosGenerales {
  char IObs = 'S';
  char ICodigo = 'N';
  // Index into info.Codigo, used as it stands; the form limits it to 0 to 14.
  int Cuota = 1;
  // With 0 those who left are skipped. With a date, whoever left by that day prints as BAJA and a
  // later leaver prints as an ordinary line.
  Fecha FBaja = 0;
  char IGrado = 'N';
  char Doble = 'N';
};

bool PideGenerales(ParametrosGenerales& p) {
  Form form;
  form.Add<FChar>({2, 2}, " Imprime Observac.   ? : ", p.IObs, "SN");
  form.Add<FChar>({2, 4}, " Imprime Código      ? : "_cp, p.ICodigo, "SN");
  form.Add<FByte>({35, 4}, " Cuota : ", p.Cuota, 0, 14);
  form.Add<FDate>({2, 6}, " Bajas a Fecha (0: s/B): ", p.FBaja);
  form.Add<FChar>({2, 8}, " Imprime Grado    ? : ", p.IGrado, "SN");
  form.Add<FChar>({2, 10}, " Doble Espacio    ? : ", p.Doble, "SN");
  return PideParametros(form, {.x = 18, .y = 13});
}

}  // namespace

void ListaAlumnos1(ListAlumnoTipo orden) {
  const Ventana ventana({4, 9, 77, 23}, " Listado General Alfabético "_cp);
  ParametrosGenerales p;
  if (!PideGenerales(p)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  // Only all three optional columns together need elite: 49 for the common start, 6 for the
  // family, 16 for the code, 16 for the grade and 9 dots make 96.
  const bool ancho = p.IGrado == 'S' && p.ICodigo == 'S' && p.IObs == 'S';
  const int largo = ancho ? 96 : 80;
  Listado listado({.encabezado = [&](int hoja) {
    Println(CondOff + (ancho ? EliteOn : PicaOn) + TituloDeLista("LISTADO DE ALUMNOS  --  ", hoja));
    std::string columnas = "Niv/Leg. Apellido y nombre               Nro.Dto. Flia.    ";
    if (p.ICodigo == 'S') columnas += "Código  "_cp + Spc(p.IGrado == 'S' ? 7 : 0);
    if (p.IGrado == 'S') columnas += "Grado   ";
    if (p.IObs == 'S') columnas += "      Observ.";
    EntreRayas(largo, {columnas});
  }});
  listado.NuevaHoja();

  for (const TAlumno& alumno : Alumno.Todos(orden, SoloEsteCiclo())) {
    if (ImpreParada()) break;
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    if (info.Nivel == 0 || (alumno.FEgreso != 0 && p.FBaja == 0)) continue;
    // Six characters either way, so the columns after it stay aligned.
    std::string linea = NivelLegajoNombre(alumno) + (alumno.NFlia != 0 ? StrL(alumno.NFlia, 5) + " " : " .... ");
    if (alumno.FEgreso != 0 && alumno.FEgreso <= p.FBaja) {
      linea += "     BAJA - " + MFecha(alumno.FEgreso);
    } else {
      if (p.ICodigo == 'S') linea += UsingS(info.Codigo[p.Cuota], 15) + " ";
      if (p.IGrado == 'S') {
        const auto grado = Grado.Busca(info.Grado);
        linea += UsingS(grado ? grado->NroLetraTurno : "", 16);
      }
      if (p.IObs == 'S') linea += p.ICodigo == 'S' || p.IGrado == 'S' ? "........." : "     ...................";
    }
    listado.Linea(linea);
    if (p.Doble == 'S') listado.Sigue();
  }
  // A stopped list gets here too, so its last page is still ejected.
  Print(CondOff + FF);
}

void ListaAlumnos3() {
  const Ventana ventana({4, 15, 77, 23}, " Listado de Grados (Sexo - Alfab.) ");
  int codigo = 0;
  Form form;
  form.Add<FWord>({2, 2}, FormatStr(" Código de Grado (Ciclo %d) : "_cp, AnioDe(Ciclo_Actual)), codigo, 100, 999)
      .Describe(FGrado);
  if (!PideParametros(form, {.x = 14, .y = 5}) || codigo == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  // An unknown code still prints, with the grade's names empty in the heading.
  const RGradoTipo grado = Grado.Busca(codigo).value_or(RGradoTipo{});
  Listado listado({.encabezado = [&](int hoja) {
    Println(PicaOn + CondOff + TituloDeLista("LISTADO DE ALUMNOS  --  ", hoja));
    EntreRayas(80, {"Sala/Grado/Año : "_cp + grado.NroLetraTurno + " - " + grado.Desc + " Docente : " + grado.Docente,
                    "Leg. Apellido y Nombre               Documento     "
                    "      Observaciones"});
  }});
  listado.NuevaHoja();
  for (const TAlumno& alumno : Alumno.DeGrados(codigo, codigo, SoloEsteCiclo())) {
    if (ImpreParada()) break;
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    if (info.Nivel == 0) continue;
    // Without a legajo the four underscores keep the column's width and leave a place to write the
    // number.
    listado.Linea((info.Legajo != 0 ? StrL(info.Legajo, 4) : "____") + " " + UsingS(alumno.Nombre, 31) + " " +
                  StrL(alumno.Doc.Numero, 9) + "      ........................");
  }
  Print(PicaOn + FF);
}

}  // namespace tizaro
