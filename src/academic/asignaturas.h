// The subjects of each year of study.
#pragma once

#include <map>
#include <string>

namespace tizaro {

// The subjects of one year of study of a school year, by number.
using TAsigCol = std::map<int, std::string>;
TAsigCol LeeAsignaturas(int ciclo, int ano);

void AbmAsig();

}  // namespace tizaro
