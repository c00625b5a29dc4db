// The fees book of one level in the current school year: each student's payments of the enrolment and the monthly
// fees, one column each, with the scholarships held and the totals paid.
#pragma once

namespace tizaro {

void LibroAranceles();

}  // namespace tizaro
