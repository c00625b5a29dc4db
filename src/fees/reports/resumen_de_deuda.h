// What one family owes, updated to a date: student by student, then fee by fee, and the payment documents it has still
// to pay. It is what the office hands to a family that asks.
#pragma once

namespace tizaro {

void Resumen_Actual();

}  // namespace tizaro
