#pragma once

namespace tizaro {

// The percentages and names of the scholarship and discount codes.
void AmBeca();

}  // namespace tizaro
