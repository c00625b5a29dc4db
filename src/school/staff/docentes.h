// The teachers' file, and the field that finds a teacher by number or by name.
#pragma once

#include "shapes/browse/campo_de_busqueda.h"

namespace tizaro {

void AbmDocen();

// For a teacher's number: typing nothing or a name opens the teachers in name order, from that name.
Buscador BuscaDocente();

}  // namespace tizaro
