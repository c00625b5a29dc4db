// The toolkit's own state, for a process that runs one session after another in itself.
#pragma once

namespace tizaro {

// Leaves the toolkit as a new process finds it: no print job and no job refused, no window on the stack, no key
// waiting, no saver and no name in the reports' heading. What a window covered is not put back.
void ReiniciaInterfaz();

// Its steps, each of them kept by its own file.
void OlvidaImpresion();
void OlvidaVentanas();

}  // namespace tizaro
