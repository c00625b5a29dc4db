// The purge of the current accounts: each student's fee whose movements all lie before a closing date goes, whether
// it was paid or is still owed. Every other fee keeps all its movements, so its balance stays as it was.
#pragma once

namespace tizaro {

void DepuraCtaCte();

}  // namespace tizaro
