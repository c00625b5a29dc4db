#include "util/globales.h"

#include "util/cuota.h"

namespace tizaro {


}  // namespace tizaro
