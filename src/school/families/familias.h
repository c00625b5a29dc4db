#pragma once

namespace tizaro {

// Adds, changes and deletes families: by number, or by the father's or the mother's name (F6), on four pages.
void AbmFlia();

}  // namespace tizaro
