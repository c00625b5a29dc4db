#pragma once

namespace tizaro {

// Gives one grade to the students of a range of legajos of one level, range after range until ESC.
void AutoGrado();

// For the students of one grade already charged next year's enrolment, next year's grade.
void CopiaGrado();

}  // namespace tizaro
