#pragma once

namespace tizaro {

// The school's cash movements that do not come from fee payments: added, found by date, stepped through and deleted.
void AbmCaja();

}  // namespace tizaro
