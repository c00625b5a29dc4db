#pragma once

#include <string>
#include <string_view>

namespace tizaro {

// The path with the separator that ends a folder. An empty one, the start folder, stays empty.
std::string ComoCarpeta(std::string ruta);

// Whether a file can be made in the folder. It leaves none behind.
bool CheqPath(std::string_view carpeta);

// Empties a folder, or deletes what a mask such as "A:\*.TXT" matches, sub-folders included. Names that begin with "."
// stay, a link is removed and never followed, an empty path deletes nothing, and what cannot be deleted is left.
void XDelete(std::string_view ruta);

}  // namespace tizaro
