/*
 * Prints a wide fee ledger for one level, with a block of lines per student and twelve money
 * columns. LibroAranceles asks for the level and the fee range, opens the printer and fills in
 * Libro. Imprime then walks the students: for each one BuscaPagos fills a new Bloque and adds the
 * payments to the totals in Libro, and the block is printed line by line. The fee range and the
 * whole-scholarship label must be in Libro before Imprime runs, because BuscaPagos reads both.
 */
#include "fees/reports/libro_de_aranceles.h"

#include <algorithm>
#include <array>
#include <vector>

#include "school/grades/campos.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/rangos.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// The student takes 47 characters and the 12 columns of 17 take 204, 251 in all; the other 21 hold
// the leaving note.
constexpr int kAncho = 272;
constexpr int kColumnas = 12;  // the enrolment, fees 1 to 10, and fee 11 with 12 to 14
constexpr int kUltimaCuota = 14;
constexpr int kAnchoDeColumna = 17;
constexpr int kAnchoDeAlumno = 47;
// Compared after a whole block is out, so a block is not split between sheets and a sheet can run
// past this count.
constexpr int kLineasPorHoja = 60;
constexpr int64_t kNumerosDeRecibo = 100'000'000;  // what lies above is the point of sale

// Fees 0 to 10 keep their own index, while 11 to 14 share the last one: fee 13 gives min(13, 11) =
// 11.
int ColumnaDe(int numero) { return std::min(numero, kColumnas - 1); }

struct Entrada {
  int64_t RecNro = 0;
  double Importe = 0;
};

struct Columna {
  std::vector<Entrada> entradas;
  std::string beca;  // that of its first entry
};

// One student's block: as tall as its fullest column.
class Bloque {
 public:
  void Agrega(int numero, Entrada entrada, const std::string& beca) {
    Columna& columna = columnas_[ColumnaDe(numero)];
    // Fees sharing the last column do not compete for the label: the first entry sets it, even to
    // an empty one.
    if (columna.entradas.empty()) columna.beca = beca;
    columna.entradas.push_back(entrada);
  }
  bool Vacio() const {
    return std::ranges::all_of(columnas_, [](const Columna& columna) { return columna.entradas.empty(); });
  }
  int Lineas() const {
    // Starts at 1 so that a student without entries still gets a line with the name.
    size_t lineas = 1;
    for (const Columna& columna : columnas_) lineas = std::max(lineas, columna.entradas.size());
    return static_cast<int>(lineas);
  }
  // The scholarships above the columns; empty when there is none.
  std::string Becas() const {
    std::string texto;
    // Kept apart from the text, which gets a fixed-width piece for each column even when no label
    // is set.
    bool alguna = false;
    for (const Columna& columna : columnas_) {
      texto += UsingS(columna.beca, kAnchoDeColumna);
      alguna = alguna || !columna.beca.empty();
    }
    return alguna ? texto : "";
  }
  std::string Linea(int linea) const {
    std::string texto;
    for (const Columna& columna : columnas_) {
      // A column that has run out is filled with blanks, so the columns to its right stay in
      // place.
      if (linea >= static_cast<int>(columna.entradas.size())) {
        texto += Spc(kAnchoDeColumna);
        continue;
      }
      const Entrada& entrada = columna.entradas[linea];
      // Number and amount take 7 + 10 = 17 characters, the column width. Receipt 300012345 prints
      // as 12345, without its point of sale 3; receipt 0 prints as dashes.
      texto += (entrada.RecNro == 0 ? std::string("   ----") : StrL(entrada.RecNro % kNumerosDeRecibo, 7)) +
               Using(entrada.Importe, 10, RConfig.Decimales);
    }
    return texto;
  }

 private:
  std::array<Columna, kColumnas> columnas_;
};

struct Libro {
  int nivel = 0;
  TRangoCol cuotas;
  RBecaTipo becas = LeeBeca();
  std::string becaTotal;
  std::array<double, kColumnas> totales{};
};

// The description of the last whole scholarship in the table.
std::string BecaTotal(const RBecaTipo& becas) {
  std::string descripcion = "Beca 100%";
  // The loop goes on after a match, so a later code replaces an earlier one; the literal stands
  // when no percentage rounds to 100.
  for (int beca = 1; beca <= static_cast<int>(CodigosDeBecas.size()); ++beca)
    if (FRd(becas.FBecas[beca].Porc, 2) == 100) descripcion = becas.FBecas[beca].Desc;
  return Centrado(descripcion, kAnchoDeColumna);
}

// A fee's payments; without any, a debit of nothing, or an unpaid one where unpaid fees read as scholarships.
void BuscaPagos(const TAlumno& alumno, Libro& libro, Bloque& bloque) {
  for (int numero = 0; numero <= kUltimaCuota; ++numero) {
    if (!libro.cuotas.EnRango(numero)) continue;
    const Cuota cuota = Cuota::DelCiclo(numero, Ciclo_Actual);
    const std::optional<char> beca = alumno.TieneBeca(cuota);
    const std::string etiqueta = beca ? Centrado(libro.becas.Desc(*beca), kAnchoDeColumna) : "";
    bool pagada = false;
    // The index runs by student, fee and code, so the walk starts at the fee's first code from
    // ccPago up and can stop at the first movement of another student, another fee or a code above
    // ccSaldo.
    for (const RCCTipo& pago : CC.Por(IdxCCCodi).Desde(alumno.Doc, cuota, int{ccPago})) {
      if (pago.Doc != alumno.Doc || pago.Cuota != cuota || pago.Codigo > ccSaldo) break;
      bloque.Agrega(numero, {pago.RecNro, pago.Importe}, etiqueta);
      libro.totales[ColumnaDe(numero)] += pago.Importe;
      pagada = true;
    }
    // One payment is enough to leave the debit out, even if it does not cover the charge.
    if (pagada) continue;
    const std::optional<RCCTipo> debito = CC.Por(IdxCCCodi).Busca(alumno.Doc, cuota, int{ccDebito});
    if (!debito) continue;
    // Both kinds of entry carry the debit's number and an amount of 0, so they leave the totals
    // alone. The first shows the student's own scholarship, the second the whole-scholarship
    // label.
    if (isCero(debito->Importe))
      bloque.Agrega(numero, {debito->RecNro, 0}, etiqueta);
    else if (BecaDeuda)
      bloque.Agrega(numero, {debito->RecNro, 0}, libro.becaTotal);
  }
  // Each chosen fee gets an entry with receipt 0 and amount 0. With the range 0..14, fees 11 to 14
  // put four of them in the last column, so the block is four lines tall.
  if (BecaSoloDeudores && bloque.Vacio())
    for (int numero = 0; numero <= kUltimaCuota; ++numero)
      if (libro.cuotas.EnRango(numero)) bloque.Agrega(numero, {}, libro.becaTotal);
}

void Encabezamiento(const Libro& libro, int hoja) {
  const NivelInfoTipo& nivel = RMaster.NivelInfo[libro.nivel];
  Print(EliteOn + CondOff);
  Println(EOn + "LIBRO DE ARANCELES  --  " + UsingS(RMaster.Nombre, 32) + "Nivel : " + UsingS(nivel.Desc, 17) + "-  " +
          "Subvención : "_cp + Using(nivel.PSub, 5, 2) + " %  -  " + "Ciclo Lectivo : " + StrL(AnioDe(Ciclo_Actual)) +
          "  --  " + EOff + MFecha(GetFecha()) + " - Hoja Nro.: " + StrL(hoja));
  Print(CondOn);
  Raya(kAncho);
  std::string cuotas = Spc(49) + "Inscripción  "_cp;
  // Each heading takes 10 + 2 + 5 = 17 characters, the same as a column of figures.
  for (int cuota = 1; cuota <= kColumnas - 1; ++cuota) cuotas += "    Cuota " + StrL(cuota, 2) + Spc(5);
  Println(cuotas);
  std::string columnas = "Leg. Apellido y Nombre" + Spc(kAnchoDeAlumno - 22);
  for (int columna = 0; columna < kColumnas; ++columna) columnas += " Rec.No    Imp.  ";
  Println(columnas + "  Observaciones");
  Raya(kAncho);
}

void Imprime(Libro& libro) {
  int hoja = 1;
  int lineas = 0;
  Encabezamiento(libro, hoja);
  for (const TAlumno& alumno :
       Alumno.DeLegajos(libro.nivel, 1, INT32_MAX, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // This leaves the loop and not the function, so the totals gathered up to here are still
    // printed.
    if (ImpreParada()) break;
    // The count is 0 just after a heading, which keeps the dashed separator off the top of a
    // sheet.
    if (lineas != 0) {
      Println(Cadena(kAncho, "- "));
      ++lineas;
    }
    Bloque bloque;
    BuscaPagos(alumno, libro, bloque);
    if (const std::string becas = bloque.Becas(); !becas.empty()) {
      Println(Spc(kAnchoDeAlumno) + becas);
      ++lineas;
    }
    for (int linea = 0; linea < bloque.Lineas(); ++linea) {
      const bool primera = linea == 0;
      // Number, space and name take 4 + 1 + 42 = 47 characters, and the block's later lines put
      // blanks there instead.
      Println((primera ? StrL(alumno.Info(Ciclo_Actual).Legajo, 4) + " " + UsingS(alumno.Nombre, 42)
                       : Spc(kAnchoDeAlumno)) +
              bloque.Linea(linea) + (primera && alumno.FEgreso != 0 ? "  BAJA - " + MFecha(alumno.FEgreso) : ""));
      ++lineas;
    }
    // This also runs after the last student, whose block can therefore send the totals to a new
    // sheet with its own heading.
    if (lineas > kLineasPorHoja) {
      Print(FF);
      Encabezamiento(libro, ++hoja);
      lineas = 0;
    }
  }
  Raya(kAncho);
  std::string totales = "T O T A L E S " + Spc(33);
  for (const double total : libro.totales) totales += Using(total, kAnchoDeColumna, RConfig.Decimales);
  Println(totales);
  Print(PicaOn + CondOff + FF);
}

}  // namespace

void LibroAranceles() {
  const Ventana ventana({7, 14, 73, 23}, " Libro de Aranceles ");
  Libro libro;
  std::string cuotas = "0..11";
  Form form;
  form.Add<FByte>({2, 2}, " Nivel Nro.            : ", libro.nivel, 1, 4).Describe(FNivel);
  form.Add<FRango>({2, 4}, " Cuotas (Ciclo " + StrL(AnioDe(Ciclo_Actual)) + ")    : ", cuotas, 30)
      .Entre(0, kUltimaCuota);
  // Level 0 is the starting value and means that none was chosen, so the report ends before a
  // printer is opened.
  if (!PideParametros(form, {.x = 12, .y = 7, .separacion = 13}) || libro.nivel == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  libro.cuotas.SetRangoStr(cuotas);
  libro.becaTotal = BecaTotal(libro.becas);
  Imprime(libro);
}

}  // namespace tizaro
