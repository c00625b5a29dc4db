#pragma once

namespace tizaro {

// Cents, the layouts of receipts and notices, and the screen saver.
void AmConfig();

}  // namespace tizaro
