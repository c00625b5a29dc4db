// What every screen that writes tells the user in the same way.
#pragma once

#include <functional>
#include <string_view>

#include "platform/imagen.h"
#include "tables/candado.h"

namespace tizaro {

inline constexpr const char* kAtencion = " ATENCION !! ";

// Shows or clears the " ** " in the window's corner, which means that another workstation holds what is on view.
void MarcaBloqueo(bool bloqueado);
// Marks the corner as above and, when the lock was refused, says who holds it. True when the lock is ours.
bool MuestraCandado(const Candado& candado);

// The small window that asks before a record is deleted. True for S.
bool ConfiBorra();

// After a write that was refused and changed nothing.
void AvisaQueNoSeGrabo();
// Runs a write that answers false when it refuses. That, or a file that fails, is told and changed nothing: false.
bool GrabaOAvisa(const std::function<bool()>& escritura);
// The same, for a screen or a run that does something else after each: a file that fails is told, a refusal is left
// to the caller. Either way nothing changed.
enum class Intento { Grabado, Rehusado, SinDisco };
Intento IntentaGrabar(const std::function<bool()>& escritura);

// A message in a window of its own place and size: the text on the window's second row and, two rows below, the keys.
// Both are written from the first column inside the frame, so each must be no wider than the window's inside.
struct Aviso {
  Rect lugar;
  std::string_view texto;
  std::string_view pie = "                        Presione ~ESC~.";
};

// Why something is refused, with the error tone. Waits for ESC.
void AvisaEnVentana(const Aviso& aviso);
// The same for a question: true for F2, false for ESC.
bool PreguntaEnVentana(const Aviso& aviso);

}  // namespace tizaro
