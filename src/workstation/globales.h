// What this workstation is working with: its folders, its school year and its user. The shell sets them.
#pragma once

#include <string>

#include "util/carpetas.h"

namespace tizaro {

// The current school year, counted from 1900; AnioDe(Ciclo_Actual) has four digits.
inline int Ciclo_Actual = 0;

// Who is logged in; empty for the supervisor.
inline std::string CodUser;

// The command-line switches "B100" and "D100": how the fees book treats full scholarships.
inline bool BecaDeuda = false;
inline bool BecaSoloDeudores = false;

}  // namespace tizaro
