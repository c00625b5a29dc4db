#pragma once

namespace tizaro {

// The school's cash box, day by day from a typed opening balance: its movements and the fees paid at the desk.
void Libro_Caja();
// The company's cash account: its ledger lines, the fees paid at the desk and the payment documents paid.
void Libro_Caja_2();

}  // namespace tizaro
