// The field of a year of study, which shows the year's name and takes only a year that the school year has.
#pragma once

#include <string_view>

#include "ui/forms/form.h"

namespace tizaro {

// `ciclo` is read whenever the field checks or shows a year, so it may be another field of the same form.
FWord& AgregaCampoDeAno(Form& form, Punto lugar, std::string_view titulo, const int& ciclo, int& ano);

}  // namespace tizaro
