#pragma once

namespace tizaro {

// The school as a company: its name for the accounting reports, and the accounts that vouchers close against.
void AmCMaster();

}  // namespace tizaro
