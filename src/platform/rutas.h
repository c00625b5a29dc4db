// Paths as the office and the data files write them ("COMPRAS\Master.dat", "A:VISAMOV"), turned into real ones.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tizaro {

using Ruta = std::filesystem::path;

// The installation's folder: the working folder, unless another was set.
Ruta CarpetaInicial();
void FijaCarpetaInicial(const Ruta& carpeta);

// Makes a folder stand for a drive letter. An empty path leaves the drive without one.
void FijaUnidad(char letra, const Ruta& carpeta);

// "\" and "/" both separate, and a name that exists matches whatever its letter case. A leading "/" is the machine's
// root, a leading "\" the start folder and "A:" that drive's folder; anything else lies under `base`.
// Throws ErrorArchivo for a drive that has no folder.
Ruta RutaReal(std::string_view ruta, const Ruta& base = CarpetaInicial());

// A path in code page 437, for messages.
std::string TextoDeRuta(const Ruta& ruta);

}  // namespace tizaro
