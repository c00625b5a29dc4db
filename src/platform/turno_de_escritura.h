// While a workstation is in a transaction it holds the turn to write of the whole installation, and every other
// workstation that wants to write waits for it. So nothing may wait for a person (a key, a printer) while one is open.
//
// The engine marks here, for this process, the turn that it holds; the key reader and the print job check it. It lives
// in this layer because both of them stand on it, and the screens must not know the engine.
#pragma once

namespace tizaro {

// Counts, while it lives, as the turn to write held by one of this process's workstations.
class TurnoDeEscritura {
 public:
  TurnoDeEscritura() noexcept;
  TurnoDeEscritura(const TurnoDeEscritura&) = delete;
  TurnoDeEscritura& operator=(const TurnoDeEscritura&) = delete;
  ~TurnoDeEscritura();

  static bool Tomado() noexcept;
};

// Where the program is about to wait for a person: stops it, as a fault of the program, if a transaction is open.
void NadieEsperaEnElTurno() noexcept;

}  // namespace tizaro
