/*
 * Prints the enrolment register of one level for the current school year, a row for each student,
 * then a box of totals and another by grade. Registro_Alumnos asks for the level and the shared
 * grade and hands each student first to Cuenta, then to LineaDeRegistro. Both add to the same
 * Cuentas, so the summaries can come only after the walk. Rows are built to fixed widths that must
 * match kColumnas.
 */
#include <array>

#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The 13 columns take 4+8+35+30+11+8+1+1+7+15+80+4+15 = 219 places and the 12 rules between them
// make 231. A change of width has to be made here, in kColumnas and in LineaDeRegistro together.
constexpr int kAnchoDelRegistro = 231;  // inside the frame

// The columns of the official form.
constexpr const char* kColumnas[] = {
    "╒════╤════════╤═══════════════════════════════════╤══════════════════════════════╤═══════════╤════════╤═╤═╤═══════╤═══════════════╤════════════════════════════════════════════════════════════════════════════════╤════╤═══════════════╕"_cp,
    "│    │        │______Procedencia_del_Alumno_______│                              │           │        │ │N│Admiti.│    Retiro     │                        Datos del Padre, Madre o Tutor                          │    │               │"_cp,
    "│    │ Fecha  │   │______De__otra__Escuela________│                              │           │ Naci-  │S│a│  en   │ de la Escuela ├──────────────────────────────┬─┬────────────────────┬──────────────────────────┤    │               │"_cp,
    "│Nro.│   de   │Mis│           │   E s c u e l a   │     Apellido y Nombres       │ Documento │ miento │e│c│       ├─────┬─────────┤    Nombre y Apellido del     │N│                    │                          │Le- │ OBSERVACIONES │"_cp,
    "│ de │Admisión│ma │           ├───┬───┬───┬───┬───┤       de los Alumnos         │    de     │        │x│i│ Grado │Fecha│ Causa   │    padre, madre o tutor      │a│     Profesión      │        Domicilio         │gajo│               │"_cp,
    "│Ord.│DD MM AA│Esc│ Distrito  │Nro│Pro│Nac│Pri│Gra│                              │ Identidad │AA MM DD│o│o│Sección│DD MM│         │                              │c│                    │                          │Ant.│               │"_cp,
    "└────┴────────┴───┴───────────┴───┴───┴───┴───┴───┴──────────────────────────────┴───────────┴────────┴─┴─┴───────┴─────┴─────────┴──────────────────────────────┴─┴────────────────────┴──────────────────────────┴────┴───────────────┘"_cp,
};

std::string Cierre(int ancho) { return "╘"_cp + Cadena(ancho, "═"_cp) + "╛"_cp; }
std::string Tope(int ancho) { return "╒"_cp + Cadena(ancho, "═"_cp) + "╕"_cp; }
std::string Division(int ancho) { return "├"_cp + Cadena(ancho, "─"_cp) + "┤"_cp; }

std::string DosDigitos(int numero) { return StrLCero(numero % 100, 2); }

// A zero date gives eight blanks, as wide as three pairs of digits with two spaces, so the columns
// after it stay in place.
std::string DiaMesAnio(Fecha fecha) {
  if (fecha == 0) return Spc(8);
  return DosDigitos(GetFDia(fecha)) + " " + DosDigitos(GetFMes(fecha)) + " " + DosDigitos(GetFAnio(fecha));
}

std::string AnioMesDia(Fecha fecha) {
  if (fecha == 0) return Spc(8);
  return DosDigitos(GetFAnio(fecha)) + " " + DosDigitos(GetFMes(fecha)) + " " + DosDigitos(GetFDia(fecha));
}

// The grade's division in seven columns: "3RO-A-M" from "3RO -A -MAÑANA".
std::string Seccion(const std::string& nombre) {
  // In the name above, the first hyphen is at 4 and gives "-A"; the second search starts at 6,
  // past it, and finds the one at 7, which gives "-M". A name without hyphens keeps just its first
  // three letters.
  std::string seccion = nombre.substr(0, 3);
  if (const size_t guion = nombre.find('-'); guion != std::string::npos) seccion += nombre.substr(guion, 2);
  if (const size_t guion = nombre.find('-', 6); guion != std::string::npos) seccion += nombre.substr(guion, 2);
  return UsingS(seccion, 7);
}

// The father, unless the school has no data of him.
std::string Responsable(int numero) {
  const auto familia = Flia.Busca(numero);
  if (!familia) return Spc(30) + "| |" + Spc(20) + "|" + Spc(26) + "|";
  const std::string padre = familia->Padre.Nombre();
  // An empty name, or one that starts with an asterisk, counts as no data, and then all four
  // columns come from the mother. The reference points into familia, which has to outlive it.
  const MadrePadreInfoTipo& p = !padre.empty() && padre.front() != '*' ? familia->Padre : familia->Madre;
  return UsingS(p.Nombre(), 30) + "|" + Nacionalidad(p.Nacimiento.Pais) + "|" + UsingS(p.Ocupacion, 20) + "|" +
         UsingS(p.Direccion(), 26) + "|";
}

// Cuenta fills the counters and LineaDeRegistro fills Grados. Students without a number go into
// Compartidos and not into Alumnos or Bajas, yet they do enter Grados.
struct Cuentas {
  int Alumnos = 0;
  int Compartidos = 0;
  int Bajas = 0;
  int MaxLegajo = 0;
  std::string Legajos;                            // the numbers not held, each followed by ", "
  std::array<std::array<int, 1000>, 2> Grados{};  // [left][grade]
};

struct ParametrosDeRegistro {
  int Nivel = 0;
  int GradoCompartido = 0;
};

std::string LineaDeRegistro(const TAlumno& alumno, Cuentas& cuentas) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  const bool baja = alumno.FEgreso != 0;
  std::string linea = "|" + (info.Legajo != 0 ? StrL(info.Legajo, 4) : Spc(4)) + "|" + DiaMesAnio(alumno.FIngreso) +
                      "|" + Spc(35) + "|" + UsingS(alumno.Nombre, 30) + "|" + Using(alumno.Doc.Numero, 11, 0) + "|" +
                      AnioMesDia(alumno.Nacimiento.Fecha) + "|" + alumno.Sexo + "|" +
                      Nacionalidad(alumno.Nacimiento.Pais) + "|";
  const auto grado = Grado.Busca(info.Grado);
  // The first index is 0 for those still enrolled and 1 for those who left. A grade not found in
  // the table is counted under 0, a slot that ImprimePorGrado does not print.
  ++cuentas.Grados[baja][grado ? info.Grado : 0];
  linea += (grado ? Seccion(grado->NroLetraTurno) : " - - - ") + "|";
  linea += baja ? DosDigitos(GetFDia(alumno.FEgreso)) + " " + DosDigitos(GetFMes(alumno.FEgreso)) + "|_________|"
                : "     |         |";
  linea += Responsable(alumno.NFlia);
  // Last year's number is shown only if that year's record exists, has a level from 1 to 4 and a
  // number other than 0; otherwise four blanks hold the column.
  const auto anterior = alumno.CLInfo.find(Ciclo_Actual - 1);
  const bool tuvo = anterior != alumno.CLInfo.end() && anterior->second.Nivel >= 1 && anterior->second.Nivel <= 4 &&
                    anterior->second.Legajo != 0;
  linea += (tuvo ? StrL(anterior->second.Legajo, 4) : Spc(4)) + "|";
  return linea + (info.Legajo != 0 ? Cadena(15, '_') + "|" : "MAT.COMP.POLIM.|");
}

void Cuenta(const TAlumno& alumno, Cuentas& cuentas) {
  const int legajo = alumno.Info(Ciclo_Actual).Legajo;
  if (legajo == 0) {
    ++cuentas.Compartidos;
    return;
  }
  ++cuentas.Alumnos;
  if (alumno.FEgreso != 0) ++cuentas.Bajas;
  // MaxLegajo advances to this student's number, and the numbers passed on the way are noted as
  // not held: from 3 to a legajo of 6 it notes 4 and 5. This needs the students in ascending order
  // of number. The text stops growing at 251 characters but MaxLegajo goes on, so the count in
  // ImprimeTotales does not depend on the list.
  for (++cuentas.MaxLegajo; legajo > cuentas.MaxLegajo; ++cuentas.MaxLegajo)
    if (cuentas.Legajos.size() < 251) cuentas.Legajos += StrL(cuentas.MaxLegajo) + ", ";
}

void EncabezaRegistro(int nivel) {
  Println(PicaOn + CondOff + DbHgOn + DbWdOn + LQOn + EOn + Spc(9) +
          "REGISTRO DE MATRICULA, PASES Y RETIROS DE ALUMNOS" + DbHgOff + DbWdOff + LQOff + EOff + LF);
  const NivelInfoTipo& datos = RMaster.NivelInfo[nivel];
  Println(EliteOn + "Distrito Escolar de General Quillamedo" + Spc(20) + "Año "_cp + StrL(AnioDe(Ciclo_Actual), 4) +
          Spc(18) + "Escuela : " + UsingS(RMaster.Nombre, 32) + "Deno Nº : "_cp + datos.Deno + "  Subvención : "_cp +
          Using(datos.PSub, 5, 2) + " %");
  Print(PicaOn + CondOn);
  for (const char* linea : kColumnas) Println(linea);
}

void ImprimeTotales(const Cuentas& c) {
  const auto renglon = [](std::string_view texto, int numero) {
    Println("│"_cp + Spc(5) + std::string(texto) + StrL(numero, 5) + Spc(5) + "│"_cp);
  };
  Println(Tope(53));
  Println("│"_cp + Spc(5) + "       Resumen de Alumnos Inscriptos       " + Spc(5) + "│"_cp);
  Println(Division(53));
  renglon("Total de Legajos .................. : ", c.MaxLegajo);
  renglon("Total de Legajos No Habilitados ... : ", c.MaxLegajo - c.Alumnos);
  for (std::string resto = c.Legajos; !resto.empty();) {
    // The cut falls on the last separator starting at or before place 30, so no number is split
    // and a part fits its 32 columns. "4, 5, " is cut at 4, prints "4, 5" and leaves nothing,
    // which ends the loop.
    const size_t corte = resto.rfind(", ", 30);
    const std::string parte = resto.substr(0, corte);
    resto = corte == std::string::npos ? "" : resto.substr(corte + 2);
    Println("│"_cp + Spc(7) + "(" + UsingS(parte, 32) + ")            " + "│"_cp);
  }
  if (c.Compartidos > 0) renglon("Alumnos Compartidos con Polimodal.. : ", c.Compartidos);
  Println(Division(53));
  renglon("Total de Alumnos Inscriptos ....... : ", c.Alumnos);
  renglon("Total de Alumnos dados de Baja .... : ", c.Bajas);
  renglon("Total de Alumnos Regulares ........ : ", c.Alumnos - c.Bajas);
  Println(Cierre(53));
  Print(LF + LF);
}

void ImprimePorGrado(const Cuentas& c, int compartido) {
  Println(Tope(73));
  Println("│"_cp + Spc(5) + "Resumen de Alumnos por Grados  ....   Regulares   Bajas    Total    │"_cp);
  Println(Division(73));
  for (int codigo = 1; codigo <= 999; ++codigo) {
    const int regulares = c.Grados[0][codigo];
    const int bajas = c.Grados[1][codigo];
    // The shared grade is left out because its students without a number are reported in the other
    // box.
    if (codigo == compartido || regulares + bajas == 0) continue;
    const auto grado = Grado.Busca(codigo);
    Println("│"_cp + Spc(5) + UsingS(grado ? grado->NroLetraTurno : " - - - ", 17) + Cadena(18, '.') + " : " +
            StrL(regulares, 5) + Spc(5) + StrL(bajas, 5) + Spc(5) + StrL(regulares + bajas, 5) + Spc(5) + "│"_cp);
  }
  Println(Cierre(73));
  Print(FF);
}

}  // namespace

// Text containing ARG in any mixture of cases gives A, other text gives E, and a blank country
// stays blank. The answer is one column wide, as the rows need.
std::string Nacionalidad(std::string_view pais) {
  if (Trim(pais).empty()) return " ";
  return Up_String(pais).find("ARG") != std::string::npos ? "A" : "E";
}

void Registro_Alumnos() {
  const Ventana ventana({4, 13, 77, 22}, " Registro de Alumnos ");
  ParametrosDeRegistro p;
  Form form;
  form.Add<FByte>({2, 2}, " Nivel Nro.                   : ", p.Nivel, 1, 4).Describe(FNivel);
  form.Add<FWord>({2, 4}, " Grado de Alumnos Compartidos : ", p.GradoCompartido, 0, 999).Describe(FGrado);
  // Nivel starts at 0, so a form accepted without a level ends here. Past this point it is 1 to 4
  // and can index NivelInfo.
  if (!PideParametros(form, {.x = 14, .y = 7}) || p.Nivel == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Cuentas cuentas;
  Listado listado({.lineas = 56,
                   .encabezado = [&](int) { EncabezaRegistro(p.Nivel); },
                   .pie = [] { Println(Cierre(kAnchoDelRegistro)); }});
  for (const TAlumno& alumno : Alumno.DeNiveles(p.Nivel, p.Nivel, {Al_Completo, Ciclo_Actual})) {
    // Stopping leaves the loop but not the method: the frame is still closed and the summaries
    // cover the students reached so far.
    if (ImpreParada()) break;
    // A student without a number gets in only through the shared grade typed on the form.
    if (alumno.Info(Ciclo_Actual).Legajo == 0 && alumno.Info(Ciclo_Actual).Grado != p.GradoCompartido) continue;
    Cuenta(alumno, cuentas);
    listado.Linea(LineaDeRegistro(alumno, cuentas));
  }
  Println(Cierre(kAnchoDelRegistro));
  // Ends the condensed print that EncabezaRegistro left on for the rows, since the summaries are
  // narrow.
  Print(PicaOn + CondOff + FF);
  ImprimeTotales(cuentas);
  ImprimePorGrado(cuentas, p.GradoCompartido);
}

}  // namespace tizaro
