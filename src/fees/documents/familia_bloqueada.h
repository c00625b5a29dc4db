// The family that a payment-document screen works on. It is taken only when no other workstation holds it, and its
// lock is kept until another family is taken or the screen lets it go.
#pragma once

#include <optional>

#include "platform/imagen.h"
#include "tables/candado.h"
#include "tables/students/familias.h"

namespace tizaro {

class FamiliaBloqueada {
 public:
  // For the family field's check: writes who the family is at `lugar`, and the " ** " of a family held elsewhere.
  // The family already held is taken again without asking for its lock. The name is cut to `largo`.
  bool Valida(int numero, Punto lugar, int largo = 50);
  // Whether this check took a family other than the one held before.
  bool Cambio() const { return cambio_; }
  const std::optional<RFliaTipo>& Familia() const { return familia_; }
  void Suelta();

 private:
  std::optional<RFliaTipo> familia_;
  Candado candado_;
  bool cambio_ = false;
};

}  // namespace tizaro
