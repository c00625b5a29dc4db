// The observations kept for a family or a student, edited from a list and printed on request.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

struct Observaciones {
  std::function<std::string()> lee;             // the memo
  std::function<bool(std::string_view)> graba;  // false when it could not be written
  std::function<void(int hoja)> encabezado;     // printed at the top of each page, counted from 1
};

// F2 saves the lines, F8 saves and prints them, ESC leaves them as they were stored.
void EditaObservaciones(const Observaciones& observaciones);

// 65 lines a page, each page under its heading, and a rule after the last line.
void ImprimeObservaciones(const std::vector<std::string>& lineas, const std::function<void(int hoja)>& encabezado);

}  // namespace tizaro
