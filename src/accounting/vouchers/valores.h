// Whether a cheque may enter or leave the portfolio: asked while it is typed, and again when its voucher is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tizaro {

// Why the books refuse something, in words for the user.
struct Rechazo {
  std::string texto;
  std::string titulo = "ERROR !!";
  bool bastaUnBeep = false;  // while the cheque's number is being typed
};

// A cheque is received only once.
std::optional<Rechazo> ObjetaEntrada(int64_t numero);
// Only a cheque that is held can be delivered. One whose exit voucher is gone is held.
std::optional<Rechazo> ObjetaSalida(int64_t numero);

}  // namespace tizaro
