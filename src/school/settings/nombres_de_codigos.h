// The screens that name the current account's movement codes and the places of payment.
#pragma once

namespace tizaro {

void AmCodigo();
void AmLuPago();

}  // namespace tizaro
