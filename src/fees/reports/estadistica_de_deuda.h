// The summary of what was billed, surcharged, paid, discounted and cancelled of each chosen fee up to a date, and what
// is still to collect.
#pragma once

namespace tizaro {

void St_Deuda();

}  // namespace tizaro
