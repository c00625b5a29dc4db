// The billing run's last step: charges the fee to the students' accounts. Run again, it charges nobody twice.
#pragma once

namespace tizaro {

void Grabacion();

}  // namespace tizaro
