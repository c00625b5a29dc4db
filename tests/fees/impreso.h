// For writing the expected lines of a printed form or report.
#pragma once

#include <string>

namespace tizaro {

// That many blanks.
inline std::string B(int largo) { return std::string(largo, ' '); }

// Left-aligned in `largo` columns, cut to them.
inline std::string I(std::string texto, int largo) {
  texto.resize(largo, ' ');
  return texto;
}

}  // namespace tizaro
