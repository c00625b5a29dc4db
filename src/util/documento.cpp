/*
 * Shows a document as its type's abbreviation, indexed by Tipo from 0 to 4, and number.
 */
#include "util/documento.h"

#include "util/nombres.h"
#include "util/numeros.h"

namespace tizaro {

std::string DocumentoStr(DocTipo documento) {
  constexpr TablaDeNombres<0, 4> kSiglas = {{"CI", "PAS", "DNI", "LC", "LE"}};
  return UsingS(kSiglas[documento.Tipo], 4) + Using(documento.Numero, 10, 0);
}

}  // namespace tizaro
