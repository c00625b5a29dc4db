/*
 * Counts, for one level and one fee, how the students' codes spread over items and scholarships,
 * and prints that as a table with the share of each item given away. AutoBeca repeats the form
 * until no level is given; for each request Cuenta walks the students and fills a Conteos, which
 * ImpreResultado then prints. CuentaCodigo and LineaDeItem share the numbering of items and
 * scholarships from 1, with kSinBeca as the last column, so place 0 of the arrays stays unused.
 */
#include "fees/reports/informe_de_becas.h"

#include <array>

#include "fees/calc/tarifario.h"
#include "school/grades/campos.h"
#include "school/settings/materias.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/texto.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 136;
constexpr int kBecas = static_cast<int>(CodigosDeBecas.size());
constexpr int kSinBeca = kBecas + 1;  // the column of those who pay the item in full
constexpr int kFechaDeDebito = kFechasDeCuota;

// By item 1 to 15, and by scholarship 1 to 20 or kSinBeca.
using Conteo = std::array<std::array<int, kSinBeca + 1>, kItemsDeCuota + 1>;

struct Conteos {
  Conteo becas{};
  int cursantes = 0;
  int bajas = 0;  // left by the fee's charge
};

// The code has one character for each item, and the character's place in CodigosDeBecas plus one
// is the scholarship's number. A 'P' not found there goes to kSinBeca, and other characters count
// nowhere. A code shorter than the items leaves the rest uncounted: two characters reach items 1
// and 2 alone.
void CuentaCodigo(std::string_view codigo, Conteo& becas) {
  for (int item = 1; item <= std::min<int>(Largo(codigo), kItemsDeCuota); ++item) {
    const char caracter = UpCase(codigo[item - 1]);
    if (const size_t beca = CodigosDeBecas.find(caracter); beca != std::string_view::npos)
      ++becas[item][static_cast<int>(beca) + 1];
    else if (caracter == 'P')
      ++becas[item][kSinBeca];
  }
}

Conteos Cuenta(int nivel, Cuota cuota) {
  const Fecha debito = LeeVcto(cuota)[kFechaDeDebito].Fecha;
  Conteos conteos;
  for (const TAlumno& alumno : Alumno.DeNiveles(nivel, nivel, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // Leaving on the very day of the charge counts as having left; with a later date the student
    // still counts as attending.
    if (alumno.FEgreso != 0 && alumno.FEgreso <= debito) {
      ++conteos.bajas;
      continue;
    }
    ++conteos.cursantes;
    // The codes are this year's, whatever year the fee is of.
    CuentaCodigo(alumno.Info(Ciclo_Actual).Codigo.OVacio(cuota.Nro()), conteos.becas);
    WriteStr({2, 6}, " Analizando Legajo Nro.: ");
    WriteStr({27, 6}, StrL(alumno.Info(Ciclo_Actual).Legajo, 4), kBrillante);
  }
  return conteos;
}

void Encabezado(int nivel, const Conteos& conteos, const RBecaTipo& becas) {
  const NivelInfoTipo& info = RMaster.NivelInfo[nivel];
  Println(PicaOn + CondOn + "INFORME GRAL. DE BECAS  --  " + UsingS(RMaster.Nombre, 35) + " Nivel : " +
          UsingS(info.Desc, 20) + " D.E.N.O. Nro.: " + UsingS(info.Deno, 10) + Spc(10) + MFecha(GetFecha()));
  Raya(kAncho);
  Println("\nTotal de Alumnos Inscriptos   ...........   : " + StrL(conteos.cursantes + conteos.bajas, 4));
  Println("\nTotal de Alumnos Cursantes   .............  : " + StrL(conteos.cursantes, 4));
  Println("\nTotal de Alumnos dados de Baja   .........  : " + StrL(conteos.bajas, 4));
  Println("\n\n");
  Raya(kAncho);
  // The percentages stand staggered over two lines above columns four wide.
  const auto porcentajes = [&](int primera) {
    std::string texto;
    for (int beca = primera; beca <= kBecas; beca += 2) texto += Using(becas.FBecas[beca].Porc, 7, 2) + "%";
    return texto;
  };
  Println(Spc(26) + "|" + Spc(16) + "Cantidad de Alumnos x Porcentaje de beca/desc." + Spc(28) + "|         |");
  // Each percentage takes 7 + 1 = 8 characters, the width of two columns. This line starts four
  // characters further right than the next, so the even scholarships stand over their own columns
  // and the odd ones fall between them.
  Println(Spc(26) + "|     " + porcentajes(2) + Spc(5) + "| Al. x   | % Total");
  Println("C o n c e p t o" + Spc(11) + "| " + porcentajes(1) + "  S/Beca | Concep. | de Beca");
  Raya(kAncho);
}

// The students counted on an item, and what they pay of it between them.
struct Item {
  int alumnos = 0;
  double pagan = 0;

  // An item where every counted student has a whole scholarship gives away all of it.
  double Porcentaje() const { return alumnos == 0 ? 0 : (1 - pagan / alumnos) * 100; }
};

// The item's line of the table, adding up its students as it goes.
std::string LineaDeItem(const std::string& nombre, const std::array<int, kSinBeca + 1>& cuenta, const RBecaTipo& becas,
                        Item& item) {
  std::string linea = UsingS(nombre, 25) + " |   ";
  for (int beca = 1; beca <= kSinBeca; ++beca) {
    const int alumnos = cuenta[beca];
    // A cell is its width plus one space: 4 for a scholarship, as the heading's percentages
    // expect, and 6 for those who pay in full.
    const int ancho = beca == kSinBeca ? 5 : 3;
    linea += alumnos != 0 ? StrL(alumnos, ancho) + " " : Spc(ancho + 1);
    item.alumnos += alumnos;
    // Measured in whole payers: 4 students with a scholarship of 25 % add 3.
    item.pagan += beca == kSinBeca ? alumnos : alumnos * (1 - becas.FBecas[beca].Porc / 100);
  }
  return linea + " | " + StrL(item.alumnos, 6) + "  | " + Using(item.Porcentaje(), 6, 2);
}

void ImpreResultado(int nivel, Cuota cuota, const Conteos& conteos) {
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  const RBecaTipo becas = LeeBeca();
  const MateriasTipo nombres = LeeMateria(cuota)[nivel];
  Listado listado({.lineas = kSinSaltoDeHoja, .encabezado = [&](int) { Encabezado(nivel, conteos, becas); }});
  // Asks for room before the loop, which may find no named item to print.
  listado.HaceLugar();
  Item general;
  int becados = 0;
  for (int numero = 1; numero <= kItemsDeCuota; ++numero) {
    for (int beca = 1; beca <= kBecas; ++beca) becados += conteos.becas[numero][beca];
    if (nombres[numero].empty()) continue;
    Item item;
    if (!listado.Linea(LineaDeItem(nombres[numero], conteos.becas[numero], becas, item))) return;
    // A student is added once for every named item that counts him, so items with more students
    // weigh more in the general percentage.
    general.alumnos += item.alumnos;
    general.pagan += item.pagan;
  }
  // With no student on a named item there is nothing to divide by in the last percentage.
  if (general.alumnos == 0) return;
  Println(Cadena(kAncho, '-') + "\n\n");
  Println("Porcentaje Gral. de Becas sobre Todos los Alumnos .... : " + Using(general.Porcentaje(), 6, 2) + "\n");
  Println("Porcentaje de Alumnos con algun tipo de Beca ......... : " + Using(100.0 * becados / general.alumnos, 6, 2));
  Print(CondOff + FF);
}

}  // namespace

void AutoBeca() {
  const Ventana ventana({9, 13, 71, 22}, " Informe General de Becas x Nivel ");
  while (true) {
    // Set back to 0 on every turn, so a form accepted without a level ends the loop.
    int nivel = 0;  // none: the user is done
    Cuota cuota = Cuota::DelCiclo(1, Ciclo_Actual);
    Form form;
    form.Add<FByte>({2, 2}, " Nivel Nro.     : ", nivel, 1, 4).Describe(FNivel);
    form.Add<TCuota>({2, 4}, " Cuota          : ", cuota);
    if (!PideParametros(form, {.x = 12, .y = 8, .separacion = 9}) || nivel == 0) return;
    const Conteos conteos = Cuenta(nivel, cuota);
    ImpreResultado(nivel, cuota, conteos);
  }
}

}  // namespace tizaro
