/*
 * Grants, refuses and releases locks: a granted one carries the function that releases it, which a
 * move hands over, and a refused one carries a user's name.
 */
#include "tables/candado.h"

#include "tables/base.h"

namespace tizaro {

Candado Candado::Negado(std::string usuario) {
  Candado candado;
  candado.negado_ = true;
  candado.usuario_ = std::move(usuario);
  return candado;
}

Candado::Candado(Candado&& otro) noexcept { *this = std::move(otro); }

Candado& Candado::operator=(Candado&& otro) noexcept {
  Suelta();
  suelta_ = std::exchange(otro.suelta_, nullptr);
  negado_ = otro.negado_;
  usuario_ = std::move(otro.usuario_);
  return *this;
}

void Candado::Suelta() {
  // Emptied before the call, so that a second release does nothing.
  if (suelta_) std::exchange(suelta_, nullptr)();
}

Candado LockFile(std::string_view nombre) {
  const PxStatus estado = Db->BloqueaArchivo(nombre);
  if (estado == kPxSinRed) return {};
  if (estado != kPxOk) return Candado::Negado(Db->QuienBloquea());
  return Candado([nombre = std::string(nombre)] {
    // The lock may outlive the database.
    if (Db) Db->DesbloqueaArchivo(nombre);
  });
}

}  // namespace tizaro
