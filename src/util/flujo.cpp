/*
 * Reads and writes streams of typed objects, and turns a failed open, an early end or an
 * unexpected type into a fatal error with its status. LeeFlujo loads the whole file and hands a
 * reader to the caller's function, which must ask for objects in the order they were written.
 */
#include "util/flujo.h"

#include <algorithm>

#include "platform/archivos.h"
#include "util/texto.h"

namespace tizaro {
namespace {

enum class Estado { NoSeAbre = -2, TerminaAntes = -3, TipoDesconocido = -5 };

[[noreturn]] void Falla(std::string_view nombre, Estado estado) {
  throw ErrorFatal(FormatStr("Error leyendo %s.  Status: %d", nombre, estado));
}

std::optional<std::string> Contenido(std::string_view nombre) {
  try {
    return LeeArchivo(RutaReal(nombre));
  } catch (const ErrorArchivo&) {
    return std::nullopt;
  }
}

}  // namespace

int LectorDeFlujo::Objeto(std::initializer_list<int> tipos) {
  const int tipo = Word();
  // Comes before the type check, so that a stream that has run out is not reported as an unknown
  // type.
  if (Faltaron()) Falla(nombre_, Estado::TerminaAntes);
  if (std::ranges::find(tipos, tipo) == tipos.end()) Falla(nombre_, Estado::TipoDesconocido);
  return tipo;
}

void LectorDeFlujo::Coleccion(int tipoDeItem, const std::function<void()>& leeItem) {
  const int cantidad = Word();
  Relleno(4);  // capacity and growth step
  for (int item = 0; item < cantidad; ++item) {
    Objeto(tipoDeItem);
    leeItem();
  }
}

void LeeFlujo(std::string_view nombre, const std::function<void(LectorDeFlujo&)>& lee) {
  const std::optional<std::string> bytes = Contenido(nombre);
  if (!bytes) Falla(nombre, Estado::NoSeAbre);
  LectorDeFlujo flujo(nombre, *bytes);
  lee(flujo);
  // Catches a body cut short after its last type number; by then `lee` has already run on the
  // incomplete values.
  if (flujo.Faltaron()) Falla(nombre, Estado::TerminaAntes);
}

void EscritorDeFlujo::Cabecera(int cantidad) {
  constexpr int kCrecimiento = 10;
  Word(cantidad);
  Word(cantidad);  // capacity
  Word(kCrecimiento);
}

}  // namespace tizaro
