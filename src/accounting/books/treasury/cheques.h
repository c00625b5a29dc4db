#pragma once

namespace tizaro {

// The cheques issued that fall due in a period, by day and account, with the period's sum of each account.
void ChequesDiferidos();
// The cheques issued on one bank account, chequebook by chequebook.
void ListadoChequera();
// The deposits of a period, by day and account, with the period's sum of each account.
void ListadoDepositos();
// The cheques received from others that the company holds, by the day they fall due.
void ValoresEnCartera();
// The payables due in a period that are still unpaid, by day, with the period's sum of each supplier.
void ListadoVtos();

}  // namespace tizaro
