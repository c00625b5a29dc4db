// What a family still owes, and the dates by which it promised to pay.
#pragma once

namespace tizaro {

void AbmProme();

}  // namespace tizaro
