// The list of the program's tables.
#pragma once

#include <span>

#include "tables/estado.h"

namespace tizaro {

// In the order of the catalogue.
std::span<TPxEstado* const> TodasLasTablas();

}  // namespace tizaro
