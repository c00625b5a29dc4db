// The engine's settings, "EngPar.Dat" in the start folder. Of all that it holds only the engine's type matters here.
#pragma once

#include <string>

#include "engine/base_de_datos.h"

namespace tizaro {

inline constexpr const char* kArchivoDeEngPar = "EngPar.Dat";

enum class EngineType { pxLocal, pxNet, pxWin };

// The whole file, with the defaults for everything else.
std::string BytesDeEngPar(EngineType tipo);

// A missing file is written for a local engine. On a network the workstation goes by its machine's name.
PxOpciones LeeEngPar();

}  // namespace tizaro
