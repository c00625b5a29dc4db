// The printed fee table: the items that each fee charges, with the levels side by side.
#pragma once

namespace tizaro {

void Lista_Aranceles();

}  // namespace tizaro
