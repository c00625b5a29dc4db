#pragma once

namespace tizaro {

// The fee side of the books for a period, as three journal entries for the accountant: the fees charged, the fees
// collected and the payment documents collected.
void Asientos();

}  // namespace tizaro
