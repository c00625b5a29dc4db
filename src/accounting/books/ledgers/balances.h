#pragma once

namespace tizaro {

// The trial balance of a period: each account's opening balance, debits, credits and closing balance by class.
void Sumas_y_Saldos();
// The income statement of a period: the gains and losses with their shares.
void EstadoResultados();

}  // namespace tizaro
