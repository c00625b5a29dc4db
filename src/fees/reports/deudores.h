// Which fees each student of a range of grades has paid, in a grid with a mark for each fee, and the summary of each
// fee's defaulters or payers.
#pragma once

namespace tizaro {

enum class TipoDeudores {
  RDeuda,  // the summary of defaulters only
  LDeuda,  // the students who owe something, then the summary of defaulters
  LPago,   // the students who paid something, then the summary of payers
};

void ListaDeudores(TipoDeudores tipo);

}  // namespace tizaro
