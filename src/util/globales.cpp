#include "util/globales.h"

#include "util/cuota.h"

namespace tizaro {

std::string Ciclo_ActualStr() { return CicloStr(Ciclo_Actual); }

}  // namespace tizaro
