// The statement of a student's or a family's account: every movement between two dates, with the running balance.
#pragma once

namespace tizaro {

void Resumen_Cuenta();

}  // namespace tizaro
