// What every screen that writes tells the user in the same way.
#pragma once

namespace tizaro {

inline constexpr const char* kAtencion = " ATENCION !! ";

// Shows or clears the " ** " in the window's corner, which means that another workstation holds what is on view.
void MarcaBloqueo(bool bloqueado);

// After a write that was refused and changed nothing.
void AvisaQueNoSeGrabo();

}  // namespace tizaro
