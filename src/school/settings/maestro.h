// The screens of the school's master record and of the heading of its receipts.
#pragma once

namespace tizaro {

void AmMaster();
void AmTexto();

// Writes the school's name on the top line, and heads the reports with it.
void MuestraEscuela();

}  // namespace tizaro
