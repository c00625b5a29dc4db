/*
 * Puts the globals of a session back to their starting values, so that the next one in the same
 * process does not inherit them.
 */
#include "workstation/reinicio.h"

#include "ui/reinicio.h"
#include "util/carpetas.h"
#include "util/cuota.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {

void ReiniciaPuesto() {
  ReiniciaInterfaz();
  EPath = UserPath = TmpPath = "";
  CtaAlias.clear();
  Ciclo_Actual = 0;
  CodUser = "";
  BecaDeuda = BecaSoloDeudores = false;
  RConfig = {};
  RMaster = {};
  RCMaster = {};
}

}  // namespace tizaro
