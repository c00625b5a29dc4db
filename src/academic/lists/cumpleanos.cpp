/*
 * Lists the birthdays that fall between two days of the year, for the students of a level and for
 * the parents who have a child in it. Recolecta writes students and parents as equal entries into
 * a temporary sort, EsMenor puts them in order by day and family, and ImprimeCumpleanos prints
 * them under a heading for each day. Parents are gathered whatever the level, since their children
 * are looked up only while printing.
 */
#include <chrono>
#include <tuple>

#include "academic/lists/datos_de_familia.h"
#include "academic/lists/listas.h"
#include "platform/pantalla.h"
#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/orden.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The numeric order matters: EsMenor compares these values, so within a day and a family the
// mother (0) comes first, then the father (1), then the students (2).
enum TipoDeCumple { Mama, Papa, Alum };

// A parent's entry carries 0 in Nivel, Legajo and Grad. Flia is then the one link to the child
// shown below the parent.
struct Cumpleanero {
  int Fecha;  // month and day: MMDD
  int Nivel;
  int Legajo;
  int Flia;
  int Grad;
  TextoFijo<30> Nombre;
  TipoDeCumple Tipo;
};

// Parents before their children on the same day; the higher level first.
bool EsMenor(const Cumpleanero& a, const Cumpleanero& b) {
  // Tuples compare field by field, so the family keeps its people together within a day. The minus
  // reverses the level: 3 and 1 compare as -3 and -1, which puts 3 first.
  return std::tuple(a.Fecha, a.Flia, a.Tipo, -a.Nivel, a.Legajo) <
         std::tuple(b.Fecha, b.Flia, b.Tipo, -b.Nivel, b.Legajo);
}

std::string NombreDeGrado(int codigo) {
  const auto grado = Grado.Busca(codigo);
  return UsingS(grado ? grado->NroLetraTurno : "", 15);
}

// The first student of the level who still attends, to show under a parent's name.
std::optional<TAlumno> HijoDelNivel(int familia, int nivel) {
  // Without such a student the answer is empty, and ImprimeCumpleanos leaves the parent out.
  for (const TAlumno& alumno : Alumno.DeFamilia(familia, {Al_Parcial | AL_CicloActual, Ciclo_Actual}))
    if (alumno.Info(Ciclo_Actual).Nivel == nivel && alumno.FEgreso == 0) return alumno;
  return std::nullopt;
}

struct ParametrosDeCumpleanos {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  int Nivel = 0;
};

void Recolecta(const ParametrosDeCumpleanos& p, TSortTempo<Cumpleanero>& cumples) {
  const auto cumple = [&](Fecha nacimiento) { return Cumple(nacimiento, p.FInicial, p.FFinal); };
  const LecturaDeAlumno lectura{AL_CicloActual, Ciclo_Actual};
  int mayor = 0;
  // Students shared with another level have no legajo here, and no place in this list.
  for (const TAlumno& alumno : Alumno.DeLegajos(p.Nivel, 1, 9999, {Al_Parcial | AL_CicloActual, Ciclo_Actual}))
    mayor = std::max(mayor, alumno.Info(Ciclo_Actual).Legajo);
  // The progress below divides by mayor, so it must not stay at 0. With a highest legajo of 900,
  // legajo 450 shows 50 %.
  if (mayor == 0) mayor = 1000;
  WriteStr({2, 7}, " Procesando Alumnos ......         ");
  for (const TAlumno& alumno : Alumno.DeLegajos(p.Nivel, 1, 9999, lectura)) {
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    WriteStr({30, 7}, StrL(info.Legajo * 100 / mayor, 3) + " %");
    if (alumno.FEgreso == 0 && cumple(alumno.Nacimiento.Fecha))
      cumples.Write(
          {alumno.Nacimiento.Fecha % 10000, info.Nivel, info.Legajo, alumno.NFlia, info.Grado, alumno.Nombre, Alum});
  }
  WriteStr({2, 9}, " Procesando Familias .....         ");
  const int familias = std::max(Flia.Cant(), 1);
  int leidas = 0;
  for (const RFliaTipo& familia : Flia.Todos()) {
    WriteStr({30, 9}, StrL(++leidas * 100 / familias, 3) + " %");
    // Each parent is tested separately, so one family can add two entries, one or none.
    if (cumple(familia.Padre.Nacimiento.Fecha))
      cumples.Write({familia.Padre.Nacimiento.Fecha % 10000, 0, 0, familia.Numero, 0, familia.Padre.Nombre(), Papa});
    if (cumple(familia.Madre.Nacimiento.Fecha))
      cumples.Write({familia.Madre.Nacimiento.Fecha % 10000, 0, 0, familia.Numero, 0, familia.Madre.Nombre(), Mama});
  }
}

// What the sort answers for a list without anybody.
constexpr int kNadieCumple = 1;

// The notice passes by itself, and the print job ends without a line.
void AvisaQueNoOrdeno(int error) {
  Write("Error en TurboSort : " + StrL(error));
  Beep();
  Delay(std::chrono::seconds(5));
}

void ImprimeCumpleanos(const ParametrosDeCumpleanos& p, TSortTempo<Cumpleanero>& cumples) {
  Listado listado({.encabezado = [&](int hoja) {
    Println(PicaOn + CondOff + TituloDeLista("CUMPLEAÑOS  --  "_cp, hoja));
    EntreRayas(80,
               {Spc(27) + "Nivel : " + NombreDeNivel(p.Nivel),
                "  Familia  Apellido y Nombre              Legajo Sala/Grado/Año"_cp + std::string("      Observ.")});
  }});
  int fechaAnterior = 0;
  for (const Cumpleanero& cumple : cumples) {
    if (ImpreParada()) break;
    std::optional<TAlumno> hijo;
    // A parent without a child in the level is dropped here, before the day's heading, so a day
    // left with nobody prints no heading. For a student's entry hijo stays empty.
    if (cumple.Tipo != Alum && !(hijo = HijoDelNivel(cumple.Flia, p.Nivel))) continue;
    listado.HaceLugar();
    if (cumple.Fecha != fechaAnterior) {
      // The heading takes three lines: the leading line feed, the text and the blank line after
      // it. Println goes round listado, so Cuenta has to add them or the sheet would overrun.
      listado.HaceLugar(3);
      Println(LF + ExpLine + EOn + SbOn + MCumple(cumple.Fecha) + SbOff + EOff + LF);
      listado.Cuenta(3);
      fechaAnterior = cumple.Fecha;
    }
    std::string linea = StrL(cumple.Flia, 7) + "    " + UsingS(cumple.Nombre.Texto(), 33);
    if (cumple.Tipo == Mama) linea += "  ****  MAMA  ****  ";
    if (cumple.Tipo == Papa) linea += "  ****  PAPA  ****  ";
    if (cumple.Tipo == Alum) linea += StrL(cumple.Legajo, 4) + " " + NombreDeGrado(cumple.Grad);
    listado.Sigue(linea + "    ..........");
    // Only a parent's entry has hijo set; the student goes in brackets on a second line to show
    // whose parent it is.
    if (hijo) {
      const TCLInfoRec& info = hijo->Info(Ciclo_Actual);
      listado.Sigue(Spc(10) + "(" + UsingS(hijo->Nombre, 33) + StrL(info.Legajo, 4) + " " + NombreDeGrado(info.Grado) +
                    ")");
    }
    listado.Sigue();
  }
  Print(FF);
}

}  // namespace

bool Cumple(Fecha nacimiento, Fecha desde, Fecha hasta) {
  // The remainder drops the year: 20100315 gives 315, which lies between 301 and 331 for a range
  // within March. Both ends are included.
  const int dia = nacimiento % 10000;
  return dia >= desde % 10000 && dia <= hasta % 10000;
}

std::string MCumple(int mesYDia) {
  // The leading zero must be restored before cutting: 315 becomes 0315, and its halves swap into
  // 15/03.
  const std::string digitos = StrLCero(mesYDia, 4);
  return digitos.substr(2, 2) + "/" + digitos.substr(0, 2);
}

void ListaCumpleanos() {
  const Ventana ventana({4, 8, 77, 23}, " Listado de Cumpleaños "_cp);
  ParametrosDeCumpleanos p;
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha   : ", p.FInicial);
  form.Add<FDate>({2, 3}, " Desde Hasta   : ", p.FFinal);
  form.Add<FByte>({2, 5}, " Nivel         : ", p.Nivel, 1, 4).Describe(FNivel);
  if (!PideParametros(form, {.x = 14, .y = 13})) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  TSortTempo<Cumpleanero> cumples;
  Recolecta(p, cumples);
  // An empty collection never reaches the sort and takes the code 1 instead. Any code other than 0
  // shows the notice and returns before a heading is printed.
  if (const int error = cumples.GetSize() == 0 ? kNadieCumple : cumples.TurboSort(EsMenor))
    return AvisaQueNoOrdeno(error);
  ImprimeCumpleanos(p, cumples);
}

}  // namespace tizaro
