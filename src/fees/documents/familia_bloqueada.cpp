/*
 * Shows who a family is and holds its lock for a screen. Valida finds the family, writes its name,
 * asks for its lock and then replaces the family held before; a number that is refused leaves the
 * former family and its lock in place.
 */
#include "fees/documents/familia_bloqueada.h"

#include "platform/pantalla.h"
#include "shapes/avisos.h"
#include "ui/mensajes.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kLargoDeDescripcion = 50;

std::string QuienEs(const RFliaTipo& familia) {
  if (!familia.Padre.Nombre().empty()) return "Padre: " + familia.Padre.Nombre();
  if (!familia.Madre.Nombre().empty()) return "Madre: " + familia.Madre.Nombre();
  return "Sin datos de Madre y Padre.";
}

}  // namespace

bool FamiliaBloqueada::Valida(int numero, Punto lugar, int largo) {
  cambio_ = false;
  const auto muestra = [&](const RFliaTipo& familia) {
    // Padded to the full width even when `largo` is shorter, so that a longer text from before is
    // covered.
    WriteStr(lugar, UsingS(Corta(QuienEs(familia), largo), kLargoDeDescripcion));
  };
  // The family already held is shown again: the screen may have been emptied meanwhile.
  if (familia_ && familia_->Numero == numero) {
    muestra(*familia_);
    return true;
  }
  std::optional<RFliaTipo> familia = Flia.Busca(numero);
  if (!familia) {
    WriteStr(lugar, UsingS("No existe ficha de esta Familia !", kLargoDeDescripcion));
    return false;
  }
  muestra(*familia);
  Candado candado = Flia.LockReg(*familia);
  MarcaBloqueo(!candado);
  if (!candado) {
    ShowLock(candado.Usuario());
    return false;
  }
  // The former lock goes here, once the new one is granted.
  Suelta();
  familia_ = std::move(familia);
  candado_ = std::move(candado);
  cambio_ = true;
  return true;
}

void FamiliaBloqueada::Suelta() {
  candado_.Suelta();
  familia_.reset();
}

}  // namespace tizaro
