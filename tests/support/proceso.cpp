#include "support/proceso.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>

namespace tizaro {

Proceso::Proceso(const Ruta& carpeta, const std::function<int()>& programa, int hoy, const std::string& maquina,
                 const CorteDeLuz& corte) {
  std::fflush(nullptr);
  hijo_ = fork();
  if (hijo_ < 0) throw std::system_error(errno, std::generic_category());
  if (hijo_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const RelojFijo reloj(hoy, maquina);
    if (corte) {
      FallaDeDisco = [this, corte](OperacionDeDisco operacion, const Ruta& ruta) mutable {
        if (corte(operacion, ruta)) Detiene();
        return 0;
      };
    }
    // Nothing may unwind into the child's copy of the test.
    [&]() noexcept {
      Ejecuta([&] {
        FijaCarpetaInicial(std::filesystem::absolute(carpeta));
        std::filesystem::current_path(carpeta);
        return programa();
      });
    }();
    _exit(0);
  }
  CierraLadoDelPrograma();
  EsperaTurno();
}

Proceso::~Proceso() { Cuelga(); }

void Proceso::Mata() {
  DaPorTerminado();
  if (hijo_ == 0) return;
  kill(hijo_, SIGKILL);
  TEMP_FAILURE_RETRY(waitpid(hijo_, nullptr, 0));
  hijo_ = 0;
}

void Proceso::Cuelga() {
  CierraTerminal();
  Mata();
}

}  // namespace tizaro
