// The vaccines that the school follows, and each student's vaccine card.
#pragma once

namespace tizaro {

void AmVacunas();
void AbmAlumVac();

}  // namespace tizaro
