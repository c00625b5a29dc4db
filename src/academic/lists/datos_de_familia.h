// What a printed list shows of a family's parents and contacts, each line as it goes to the printer.
#pragma once

#include <string>
#include <vector>

#include "tables/students/familias.h"

namespace tizaro {

std::vector<std::string> DatosDeProgenitor(const MadrePadreInfoTipo& progenitor);
std::vector<std::string> DatosDeAlternativo(const Alternativo& alternativo);

// The heading line of the school's lists: the title, the school's name, today's date and the sheet's number.
std::string TituloDeLista(std::string_view titulo, int hoja);

}  // namespace tizaro
