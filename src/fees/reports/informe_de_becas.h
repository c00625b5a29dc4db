// The scholarship report of one level for one fee: for each of its items, how many students have each scholarship
// and how many pay it in full, and how much of the item is given away.
#pragma once

namespace tizaro {

void AutoBeca();

}  // namespace tizaro
