#pragma once

namespace tizaro {

// Adds, changes and deletes students: by document, by name or by level and student number (F6), on five pages.
void AbmAlumno();

}  // namespace tizaro
