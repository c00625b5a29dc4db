#pragma once

#include <csignal>
#include <optional>
#include <string_view>

#include "platform/reloj.h"

namespace tizaro {

// From now on a request to terminate is only noted, so that the program can end in order at its next look at the
// keyboard, and a crash gives the terminal back the modes it has now.
void AtiendeSenales();
// What a crash also writes to the terminal.
void FijaTextoDeRescate(std::string_view texto);

// Holds back the signals that change what a wait is for, so that none slips in between a last look and the wait.
// Throws FinDeSesion once the program has been asked to end.
class EsperaDeEntrada {
 public:
  EsperaDeEntrada();
  EsperaDeEntrada(const EsperaDeEntrada&) = delete;
  ~EsperaDeEntrada();

  // Sleeps until there is input, a signal comes or the time is up. Throws FinDeSesion when the input has ended.
  void Duerme(std::optional<Milisegundos> plazo) const;

 private:
  sigset_t anterior_{};
};

}  // namespace tizaro
