// Recording the automatic debits that the card or the bank collected: one payment and one receipt per fee, for the
// families the office confirms.
#pragma once

namespace tizaro {

// Menu command.
void PagoDebitoAuto();

}  // namespace tizaro
