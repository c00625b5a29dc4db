// The device that shows the screen and gives the keys.
#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "platform/imagen.h"
#include "platform/reloj.h"

namespace tizaro {

// Thrown by a wait for a key when none can come: a hang-up, a request to terminate or the end of the input.
class FinDeSesion : public std::exception {
 public:
  const char* what() const noexcept override { return "Se ha cerrado la terminal."; }
};

// Ctrl-F10, the one key that has no byte.
inline constexpr int kTeclaDeMemoria = 256;

class Terminal {
 public:
  virtual ~Terminal() = default;

  // The screen changed. It must be shown by the next wait, and now and then during long work.
  virtual void Actualiza(const Imagen& imagen) = 0;
  virtual void Refresca() = 0;
  virtual void Campana() = 0;

  // Whether a key is there to be taken within the time given, if any.
  virtual bool Espera(std::optional<Milisegundos> plazo) = 0;
  // After a successful wait: the key's code from 0 to 255, or kTeclaDeMemoria.
  virtual int TomaTecla() = 0;
};

// Starts a blank screen on this terminal. With none, the screen is only kept in memory and no key ever comes.
void ConectaTerminal(Terminal* terminal);
Terminal& TerminalActual();

// The body of `main`: runs `programa` on the user's terminal and restores that however it ends. An exception's message
// is then written to the standard error, and the exit code is 1.
int EjecutaEnTerminal(const std::function<int()>& programa);

}  // namespace tizaro
