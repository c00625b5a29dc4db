#pragma once

#include <string>
#include <string_view>

namespace tizaro {

// The folders this workstation works with; the shell sets them. A folder is empty, for the start folder, or ends in
// "\". RutaReal(EPath + "Becas.dat") is the file itself.
inline std::string EPath;     // data files, counters and letter texts
inline std::string UserPath;  // the workstation's own, which keeps its school year
inline std::string TmpPath;   // the work files of sorts
inline const std::string CPath = "COMPRAS\\";
inline const std::string SecuPath = "SECU\\";

// The path with the separator that ends a folder. An empty one, the start folder, stays empty.
std::string ComoCarpeta(std::string ruta);

// Whether a file can be made in the folder. It leaves none behind.
bool CheqPath(std::string_view carpeta);

// Empties a folder, or deletes what a mask such as "A:\*.TXT" matches, sub-folders included. Names that begin with "."
// stay, a link is removed and never followed, an empty path deletes nothing, and what cannot be deleted is left.
void XDelete(std::string_view ruta);

}  // namespace tizaro
