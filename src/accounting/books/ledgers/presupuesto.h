#pragma once

namespace tizaro {

// A blank worksheet for the budget: a column for each month of a period, a row for each account marked as income and
// then for each marked as expense.
void Presupuesto();

}  // namespace tizaro
