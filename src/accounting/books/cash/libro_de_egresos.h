#pragma once

namespace tizaro {

// The school's cash movements of a period by day, expenses first, with day totals and the large amounts in bold.
void Libro_Egresos();

}  // namespace tizaro
