// The list of debit balances: each student's whole current account added up to a date, one line per student.
#pragma once

namespace tizaro {

void Lista_Saldo();

}  // namespace tizaro
