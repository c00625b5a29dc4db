// What one fee was billed for, student by student: the charge, the discount for paying on time and the net, priced
// again from the fee tables and each student's billing code.
#pragma once

namespace tizaro {

// For a range of families, with a subtotal for each.
void St_Debito_x_Flia();
// For one level, in student-number order.
void St_Debito_x_Niv();

}  // namespace tizaro
