// A secondary-school student's results, subject by subject, for one school year.
#pragma once

namespace tizaro {

void AbmAnali();

}  // namespace tizaro
