// Adding, looking up, changing and deleting single movements of a student's current account by hand. Every write is
// logged, in the same transaction.
#pragma once

namespace tizaro {

void BorraMov();

}  // namespace tizaro
