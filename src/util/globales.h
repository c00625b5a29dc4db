// What this workstation is working with: its folders, its school year and its user. The shell sets them.
#pragma once

#include <string>

namespace tizaro {

// A folder is empty, for the start folder, or ends in "\". RutaReal(EPath + "Becas.dat") is the file itself.
inline std::string EPath;     // data files, counters and letter texts
inline std::string UserPath;  // the workstation's own, which keeps its school year
inline std::string TmpPath;   // the work files of sorts
inline const std::string CPath = "COMPRAS\\";
inline const std::string SecuPath = "SECU\\";

// The current school year, counted from 1900; AnioDe(Ciclo_Actual) has four digits.
inline int Ciclo_Actual = 0;

// Who is logged in; empty for the supervisor.
inline std::string CodUser;

// The command-line switches "B100" and "D100": how the fees book treats full scholarships.
inline bool BecaDeuda = false;
inline bool BecaSoloDeudores = false;

}  // namespace tizaro
