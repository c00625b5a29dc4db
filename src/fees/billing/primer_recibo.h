#pragma once

#include "ui/mensajes.h"
#include "util/contador.h"

namespace tizaro {

// The number from which a form says to print receipts: the counter's next, unless the user types another.
class PrimerRecibo {
 public:
  // False, after a message, when the counter cannot be read.
  bool Propone() {
    return IntentaConArchivos([&] { Numero = propuesto_ = kContadorDeRecibos.Propuesto(); });
  }
  Numerador Numera() const { return {kContadorDeRecibos, propuesto_, Numero}; }

  int Numero = 0;  // for the field

 private:
  int propuesto_ = 0;
};

}  // namespace tizaro
