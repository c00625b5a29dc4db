/*
 * Replaces the text typed in a field with the key picked in a search, then passes it to the base
 * field's PutStr, so a picked key is judged like a typed one.
 */
#include "shapes/browse/campo_de_busqueda.h"

#include "util/texto.h"

namespace tizaro {

bool PideBusqueda(std::string_view texto) {
  return texto.empty() || (UpCase(texto.front()) >= 'A' && UpCase(texto.front()) <= 'Z');
}

bool FBusca::PutStr(std::string& texto) {
  if (PideBusqueda(texto)) texto = buscador_(texto).value_or(texto);
  return FInt::PutStr(texto);
}

bool FBuscaTexto::PutStr(std::string& texto) {
  if (texto.empty()) texto = buscador_(texto).value_or(texto);
  // After ESC the text is still empty and is refused here, before FStr sees it.
  return !texto.empty() && FStr::PutStr(texto);
}

}  // namespace tizaro
