// Whole tables to and from the bytes of their Paradox files. pxlib cannot be trusted to change a table in place, nor
// to read one that was not checked first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/estructura.h"
#include "engine/interno/filas.h"
#include "platform/rutas.h"

namespace tizaro::motor {

// A file as it was read.
struct Leido {
  Ruta ruta;
  std::string bytes;
};

// The fields and the primary key that a .DB declares. Like the next, it throws ErrorDeDatos for a damaged file.
PxEstructura EstructuraDeParadox(const std::string& nombre, const Leido& datos);

// The rows of a .DB, which must have this structure, with their memos from the .MB.
std::shared_ptr<Filas> FilasDeParadox(const PxEstructura& estructura, Leido datos, Leido memos);

struct ArchivosParadox {
  std::string datos;   // .DB
  std::string indice;  // .PX
  std::string memos;   // .MB; empty for a table without memo fields
};

// The files of a table that holds these rows.
ArchivosParadox AParadox(const PxEstructura& estructura, const Filas& filas, std::vector<IdFila> ids);

size_t MaximoDeFilas(const PxEstructura& estructura);

}  // namespace tizaro::motor
