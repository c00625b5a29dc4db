#pragma once

namespace tizaro {

// One supplier's current account between two dates, read from the vouchers that move it.
void ResumenCuenta();
// Every supplier's balance at a date.
void ListadoSaldo();

}  // namespace tizaro
