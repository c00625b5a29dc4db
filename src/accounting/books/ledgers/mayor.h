#pragma once

namespace tizaro {

// The ledger of one account between two dates, with its running balance.
void MayorCuenta();

}  // namespace tizaro
