// Confirms a student's place for a school year, and charges its enrolment fee once.
#pragma once

namespace tizaro {

void Confi_Inscri();

}  // namespace tizaro
