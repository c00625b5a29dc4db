// The screens that keep the current school year's amounts and due dates, a page for each fee.
#pragma once

namespace tizaro {

void AmArancel();
void AmVcto();

}  // namespace tizaro
