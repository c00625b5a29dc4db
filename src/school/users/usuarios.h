#pragma once

namespace tizaro {

// The users, their passwords and the commands that each may not run.
void AbmUser();

}  // namespace tizaro
