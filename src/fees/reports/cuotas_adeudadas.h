// The owed fees of a range of families, each updated to the value of a later fee and with arrears interest to today,
// with totals per student, per family and overall.
#pragma once

namespace tizaro {

void Lista_Actual();

}  // namespace tizaro
