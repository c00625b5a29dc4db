// The data of the holders of the families debited for some fees, as a comma-separated file for the card and bank
// services, and a printed control list of the same families.
#pragma once

#include <string>
#include <string_view>

#include "tables/students/familias.h"

namespace tizaro {

// Folds a text the way the services read it: capitals, vowels without accents, and punctuation as blanks. A comma
// becomes a blank only when `sinComas`, since the file's own commas separate its fields.
std::string CheqLetras(std::string_view texto, bool sinComas);

// First names shortened so that surname, a blank and they fit in 18 characters: whole words while there is room,
// initials after that, and only initials when even that is too long.
std::string Iniciales(std::string_view apellido, std::string_view nombres);

// The family's line of the file, without its line end.
std::string LineaDeDatosFlia(const RFliaTipo& familia);

// Menu command: writes "FAMILIAS.TXT" in the start folder and prints the control list.
void ExportaDatosFlia();

}  // namespace tizaro
