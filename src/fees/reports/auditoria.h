// The check list of one level for one movement code and one fee: who was charged, or has paid, and who has not.
#pragma once

namespace tizaro {

void Auditoria_CC();

}  // namespace tizaro
