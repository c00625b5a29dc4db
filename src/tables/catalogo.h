// The catalogue, "TABLAS.DAT": every table with its folder, fields and indexes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base_de_datos.h"

namespace tizaro {

inline constexpr const char* kArchivoDeTablas = "TABLAS.DAT";

struct TTabla {
  std::string TblName;
  int TblPath = 0;  // the number of its folder
  std::vector<PxCampo> TblDesc;
  std::vector<PxIndice> IdxDesc;  // the primary one first
};

struct TTablas {
  std::vector<TTabla> Tablas;
  std::map<int, std::string> PathNames;  // each ends in "\", or is empty for the start folder

  // In any letter case; null when it is not listed.
  const TTabla* Busca(std::string_view nombre) const;
  // The start folder when the table's is not listed.
  std::string CarpetaDe(const TTabla& tabla) const;
};

// A missing or unsound file is fatal.
TTablas LeeTablas();

// Adds those of the program's tables that the catalogue lacks, as a new installation has them.
void CompletaCatalogo(TTablas& catalogo);

// Writes the catalogue of a new installation, or the one given.
void GrabaTablas();
void GrabaTablas(const TTablas& catalogo);

// Creates the tables that do not exist yet and leaves the others as they are.
void InitTablas(const TTablas& catalogo, BaseDeDatos& base);

}  // namespace tizaro
