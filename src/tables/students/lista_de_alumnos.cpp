/*
 * Builds short sortable records from students and puts lists of them in order. Names are folded to
 * plain capitals once, when a record is built, so sorting compares ready-made text. Dropping
 * repeated students relies on the sort before it: every order ends in the document, which leaves
 * identical entries side by side.
 */
#include "tables/students/lista_de_alumnos.h"

#include <algorithm>
#include <compare>
#include <tuple>

#include "platform/cp437.h"
#include "util/texto.h"

namespace tizaro {

namespace {

constexpr int kLargoDeNombre = 25;

// Compares the leading members and hands a tie to a simpler order: OA_SexABC falls to OA_ABC, and
// that to OA_Legajo.
std::strong_ordering Compara(const TAlRec& a, const TAlRec& b, OrdenDeLista orden) {
  const auto luego = [&](std::strong_ordering primero, OrdenDeLista resto) {
    return primero != 0 ? primero : Compara(a, b, resto);
  };
  switch (orden) {
    case OA_ABC: return luego(a.Nombre <=> b.Nombre, OA_Legajo);
    // Sexo is crossed between the two sides so that it descends, 'M' before 'F', while Grado still
    // ascends.
    case OA_SexABC: return luego(std::tie(a.Grado, b.Sexo) <=> std::tie(b.Grado, a.Sexo), OA_ABC);
    case OA_Grado: return luego(a.Grado <=> b.Grado, OA_Legajo);
    case OA_GradoABC: return luego(a.Grado <=> b.Grado, OA_ABC);
    case OA_Flia: return std::tie(a.NFlia, a.Doc) <=> std::tie(b.NFlia, b.Doc);
    case OA_GradoFlia: return luego(a.Grado <=> b.Grado, OA_Flia);
    case OA_Legajo: break;
  }
  return std::tie(a.Nivel, a.Legajo, a.Doc) <=> std::tie(b.Nivel, b.Legajo, b.Doc);
}

}  // namespace

std::string PxSortINTL(std::string_view nombre) {
  // Paired by position with kSimples, so both must keep the same length and order: 'ñ' is at 5 and
  // becomes 'N'.
  constexpr std::string_view kAcentuadas = "áéíóúñÑ"_cp;
  constexpr std::string_view kSimples = "AEIOUNN";
  std::string clave = Up_String(nombre);
  for (char& letra : clave)
    if (const size_t cual = kAcentuadas.find(letra); cual != std::string_view::npos) letra = kSimples[cual];
  return clave;
}

// A sex may have been typed in either case, and that must not split a grade's boys in two.
TAlRec::TAlRec(const TAlumno& alumno, int ciclo)
    : Doc(alumno.Doc),
      Grado(alumno.Info(ciclo).Grado),
      Nivel(alumno.Info(ciclo).Nivel),
      Legajo(alumno.Info(ciclo).Legajo),
      NFlia(alumno.NFlia),
      Nombre(Corta(PxSortINTL(alumno.Nombre), kLargoDeNombre)),
      Sexo(UpCase(alumno.Sexo)) {}

void Reordena(TAlumnos& alumnos, OrdenDeLista orden) {
  std::ranges::sort(alumnos, [orden](const TAlRec& a, const TAlRec& b) { return Compara(a, b, orden) < 0; });
  alumnos.erase(std::ranges::unique(alumnos, {}, &TAlRec::Doc).begin(), alumnos.end());
}

}  // namespace tizaro
