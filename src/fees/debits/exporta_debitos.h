// The automatic-debit files: the card processor's, in batches under a header each, and the bank's, one line per
// family. Both are read by the services byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fees/debits/debitos_de_familias.h"

namespace tizaro {

inline constexpr int kDetallesPorLote = 99;

// Nothing when an amount does not fit its field.
std::optional<std::string> ArchivoDeTarjeta(const std::vector<TExportRec>& familias, std::string_view comercio,
                                            Fecha presentacion);
std::optional<std::string> ArchivoDeBanco(const std::vector<TExportRec>& familias, std::string_view comercio,
                                          Fecha presentacion);

// Menu command: lists what each family is to be debited and writes the chosen file, with a copy to the diskette.
void ExportaDebitos();

}  // namespace tizaro
