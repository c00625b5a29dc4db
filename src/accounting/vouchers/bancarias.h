// The windows that complete a voucher line on a bank account, and the one for an occasional supplier. Each changes
// what it is given only when it ends with F2, and answers whether it did.
#pragma once

#include "tables/accounting/comprobantes.h"

namespace tizaro {

// A cheque issued from one of the school's chequebooks: always a credit to the bank.
bool EditCheque(RCMovTipo& linea);
// Any other movement, by its bank concept, which gives its side and when the bank credits it.
bool EditBcoMov(RCMovTipo& linea);
// A supplier who is not in the table. The window always starts empty; ESC leaves the record empty too.
bool EditProVs(RProVsTipo& ocasional);

}  // namespace tizaro
