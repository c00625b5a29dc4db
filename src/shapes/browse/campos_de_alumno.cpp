/*
 * Turns the window of students into keys that fields accept, and parses keys made of a type, a
 * dash and a number. EligeAlumno runs the window; BuscadorDeAlumno joins it to one of the
 * functions that write the chosen student's key as text, and that text goes back through PutStr as
 * if it had been typed. TVal keeps references to the caller's type and number, so those variables
 * must outlive the field.
 */
#include "shapes/browse/campos_de_alumno.h"

#include <utility>

#include "tables/students/alumnos.h"
#include "tables/students/filas_de_alumno.h"
#include "util/numeros.h"
#include "workstation/globales.h"

namespace tizaro {

namespace {

constexpr int kLargoDeVal = 15;
constexpr int kMaxDocumento = 999'999'999;
constexpr int kMaxLegajo = 9999;

// The name of the family's first student.
std::optional<std::string> PrimerAlumnoDe(int familia) {
  // Zero is turned away before the table is read, so FNFlia refuses it even where `min` would let
  // it through.
  if (familia == 0) return std::nullopt;
  for (const TAlumno& alumno : Alumno.DeFamilia(familia, {Al_Parcial | AL_CicloActual, Ciclo_Actual}))
    return alumno.Nombre;
  return std::nullopt;
}

std::string LineaDeAlumno(const TAlumno& alumno) {
  // A student with no row for the current year still gets a line, filled from a default row.
  const RAlumClTipo ciclo = AlumCl.Busca(alumno.Doc, AnioDe(Ciclo_Actual)).value_or(RAlumClTipo{});
  return FormatStr(" %3s %9d  %-30s  %1d %4d  %4d ", T_Doc[alumno.Doc.Tipo], alumno.Doc.Numero, alumno.Nombre,
                   ciclo.Nivel, ciclo.Legajo, alumno.NFlia);
}

Buscador BuscadorDeAlumno(std::string (*clave)(const TAlumno&)) {
  return [clave](const std::string& escrito) {
    const std::optional<TAlumno> alumno = EligeAlumno(escrito);
    return alumno ? std::optional(clave(*alumno)) : std::nullopt;
  };
}

// The type goes out as its digit, which TipoEscrito reads back as an index: type 2 and number 123
// give "2-123", and TDoc takes the 2 as "DNI".
std::string SuDocumento(const TAlumno& alumno) { return FormatStr("%d-%d", alumno.Doc.Tipo, alumno.Doc.Numero); }
std::string SuLegajo(const TAlumno& alumno) {
  return FormatStr("%d-%d", alumno.Info(Ciclo_Actual).Nivel, alumno.Info(Ciclo_Actual).Legajo);
}
std::string SuFamilia(const TAlumno& alumno) { return StrL(alumno.NFlia); }

}  // namespace

std::optional<TAlumno> EligeAlumno(std::string_view nombre) {
  const Busqueda<TAlumno> alumnos{AlumH, AlumHNombre, " Búsqueda de Alumnos "_cp,
                                  "   Documento    Apellido y nombre              Niv-Leg  Flia ", LineaDeAlumno};
  const std::optional<TAlumno> cabecera = alumnos.Elige({.Nombre = std::string(nombre)});
  // The window's row serves only for its document; the student is read again from Alumno, and the
  // answer is empty if that finds nobody.
  return cabecera ? Alumno.Busca(cabecera->Doc, {Al_Parcial, Ciclo_Actual}) : std::nullopt;
}

TVal::TVal(Punto lugar, std::string_view titulo, int& tipo, int& numero, std::vector<std::string> tipos, int max,
           Buscador buscador)
    : FText(lugar, titulo, kLargoDeVal),
      tipo_(tipo),
      numero_(numero),
      tipos_(std::move(tipos)),
      max_(max),
      buscador_(std::move(buscador)) {}

std::string TVal::NombreDelTipo() const {
  // A stored type outside the list shows as its number instead of indexing past the names.
  return tipo_ >= 0 && tipo_ < std::ssize(tipos_) ? tipos_[tipo_] : StrL(tipo_);
}

std::string TVal::GetStr() const { return NombreDelTipo() + "-" + StrL(numero_); }

void TVal::Show() { Dibuja(NombreDelTipo() + "-" + LTrim(Using(numero_, Len, 0))); }

std::optional<int> TVal::TipoEscrito(std::string_view texto) const {
  // A number must equal the position in the list, while other text must begin a name, and the
  // first match wins: "1" and "p" both give PTE in TDoc.
  const std::optional<int64_t> digito = AEntero(texto);
  for (int tipo = 0; tipo < std::ssize(tipos_); ++tipo)
    if (digito ? *digito == tipo : tipos_[tipo].starts_with(Up_String(texto))) return tipo;
  return std::nullopt;
}

bool TVal::PutStr(std::string& texto) {
  // After ESC the text still has no dash, so the test below refuses it. The dash is looked for
  // again because the search may have replaced the text.
  if (texto.find('-') == std::string::npos) texto = buscador_(texto).value_or(texto);
  const size_t guion = texto.find('-');
  if (guion == 0 || guion == std::string::npos) return false;
  const std::optional<int> tipo = TipoEscrito(texto.substr(0, guion));
  // An unreadable number becomes -1 and fails the same test as a negative one. The range is
  // checked in 64 bits, before the cast to int could cut the value.
  const int64_t numero = AEntero(texto.substr(guion + 1)).value_or(-1);
  if (!tipo || numero < 0 || numero > max_) return false;
  // Both parts are stored only after both have passed, so a refused text leaves the caller's key
  // as it was.
  tipo_ = *tipo;
  numero_ = static_cast<int>(numero);
  return true;
}

TDoc::TDoc(Punto lugar, std::string_view titulo, DocTipo& documento)
    : TVal(lugar, titulo, documento.Tipo, documento.Numero, {"OTR", "PTE", "DNI"}, kMaxDocumento,
           BuscadorDeAlumno(SuDocumento)) {}

TNivLeg::TNivLeg(Punto lugar, std::string_view titulo, int& nivel, int& legajo)
    : TVal(lugar, titulo, nivel, legajo, {"0", "1", "2", "3", "4"}, kMaxLegajo, BuscadorDeAlumno(SuLegajo)) {}

TFlia::TFlia(Punto lugar, std::string_view titulo, RefEntero familia, int min, int max)
    : FBusca(lugar, titulo, familia, min, max, BuscadorDeAlumno(SuFamilia)) {}

FWord& FNFlia(Form& form, Punto lugar, std::string_view titulo, RefEntero familia, int min, int max) {
  return form.Add<FWord>(lugar, titulo, familia, min, max)
      .Describe([](int numero) { return UsingS(PrimerAlumnoDe(numero).value_or(""), 30); })
      .Valida([](int numero) { return PrimerAlumnoDe(numero).has_value(); });
}

}  // namespace tizaro
