// The appointments with the parents of one student.
#pragma once

namespace tizaro {

void AbmCitas();

}  // namespace tizaro
