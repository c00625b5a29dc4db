// The names of the items that make up each fee.
#pragma once

#include "tables/fees/aranceles.h"
#include "workstation/master.h"

namespace tizaro {

using MateriasPorNivel = Vector<MateriasTipo, 1, kNiveles>;

// All empty for a fee that has none for level 1.
MateriasPorNivel LeeMateria(Cuota cuota);

void AmMateria();

}  // namespace tizaro
