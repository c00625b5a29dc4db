#include "support/consola.h"

#include <cstdio>
#include <cstdlib>

namespace tizaro {

Consola::Consola(std::function<void()> programa, int hoy)
    : reloj_(hoy), hilo_([this, programa = std::move(programa)] {
        Ejecuta([&] {
          programa();
          return 0;
        });
      }) {
  EsperaTurno();
}

Consola::~Consola() { CierraTerminal(); }

// A thread cannot be stopped from outside.
void Consola::Abandona() {
  std::fflush(nullptr);
  std::abort();
}

}  // namespace tizaro
