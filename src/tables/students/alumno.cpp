/*
 * Finds a student's block of one school year and searches a fee's items for a scholarship code.
 */
#include "tables/students/alumno.h"

#include "util/texto.h"

namespace tizaro {

const TCLInfoRec& TAlumno::Info(int ciclo) const {
  // One shared empty block, so a year without data gives a valid reference and leaves CLInfo
  // unchanged.
  static const TCLInfoRec kVacio;
  const auto bloque = CLInfo.find(ciclo);
  return bloque == CLInfo.end() ? kVacio : bloque->second;
}

std::optional<char> TAlumno::TieneBeca(Cuota cuota) const {
  constexpr char kPagaCompleto = 'P';
  for (char codigo : Info(cuota.Ciclo()).Codigo.OVacio(cuota.Nro())) {
    if (UpCase(codigo) == kPagaCompleto) break;
    if (CodigosDeBecas.find(UpCase(codigo)) != std::string_view::npos) return codigo;
  }
  return std::nullopt;
}

}  // namespace tizaro
