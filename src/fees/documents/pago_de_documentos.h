// Recording that a family paid some of its pending payment documents: one payment row, and each document paid
// cancelled, all of it or nothing.
#pragma once

namespace tizaro {

void PagoFliaCC();

}  // namespace tizaro
