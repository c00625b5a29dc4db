#pragma once

namespace tizaro {

// Numbers the students of a range of grades from 1, grade by grade, boys first and then by name.
void AsignaLeg();

}  // namespace tizaro
