// The billing run's first step: chooses whom to bill for a fee and numbers their debits. It charges nothing yet.
#pragma once

namespace tizaro {

void Liquidacion();

}  // namespace tizaro
