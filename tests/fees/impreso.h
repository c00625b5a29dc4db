// For writing the expected lines of a printed form or report.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tizaro {

// That many blanks.
inline std::string B(int largo) { return std::string(largo, ' '); }

// Left-aligned in `largo` columns, cut to them.
inline std::string I(std::string texto, int largo) {
  texto.resize(largo, ' ');
  return texto;
}

// The parts one after another, for a line built field by field.
inline std::string Junta(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes) junto.append(parte);
  return junto;
}

}  // namespace tizaro
