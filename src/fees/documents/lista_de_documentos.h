// The pending payment documents of all families that fall due in a range of dates.
#pragma once

namespace tizaro {

void ListaDocs();

}  // namespace tizaro
