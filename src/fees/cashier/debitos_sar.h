// The charges of the fees paid in advance through S.A.R., which were recorded as partial payments of fees not yet
// charged. A payment that covers the whole charge becomes a full one.
#pragma once

namespace tizaro {

void Deb_Auto_SAR();

}  // namespace tizaro
