// The cashier: takes the payment of a charged fee, in full, on account or settling what is left, prints its receipt
// and records it in the student's current account.
#pragma once

namespace tizaro {

void ImpreAtraso();

}  // namespace tizaro
