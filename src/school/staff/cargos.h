// The posts and leaves of one teacher, with the seniority they give.
#pragma once

namespace tizaro {

void AbmCargo();

}  // namespace tizaro
