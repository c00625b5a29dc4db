// The definitions of the office's own accounting reports.
#pragma once

namespace tizaro {

void AbmInfo();

}  // namespace tizaro
