/*
 * Runs a program in a forked child that the test works through the turns and shared memory of
 * Operador. The child sets its own clock and, if asked, a disk hook before the program starts,
 * while the parent waits for its first request for a key. DiscoAveriado keeps its state in shared
 * memory too, so it must be constructed before the children that use it.
 */
#include "support/proceso.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>

namespace tizaro {

struct DiscoAveriado::Estado {
  int codigo;
  int desde;  // operations to go before the first that fails
  int veces;
  int fallidas;
  int impresos;  // the code with which the printers' files fail
};

DiscoAveriado::DiscoAveriado() {
  void* memoria = mmap(nullptr, sizeof(Estado), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memoria == MAP_FAILED) throw std::system_error(errno, std::generic_category());
  estado_ = new (memoria) Estado{};
}

DiscoAveriado::~DiscoAveriado() { munmap(estado_, sizeof(Estado)); }

// Only one workstation at a time runs: the others wait for their keys.
void DiscoAveriado::Falla(int codigo, int desde, int veces) { *estado_ = {codigo, desde, veces, 0, 0}; }

void DiscoAveriado::FallaEnImpresos(int codigo) { *estado_ = {.impresos = codigo}; }

int DiscoAveriado::Fallidas() const { return estado_->fallidas; }

// Printer paths are answered first and are not counted. With Falla(ENOSPC, 3, 2), desde goes 2, 1,
// 0, -1: operations 1 and 2 pass, 3 and 4 fail, and from the fifth on veces is 0.
int DiscoAveriado::Responde(OperacionDeDisco, const Ruta& ruta) const {
  Estado& estado = *estado_;
  if (ruta.filename() == "IMPRESOS" || ruta.parent_path().filename() == "IMPRESOS") return estado.impresos;
  if (estado.codigo == 0 || estado.veces == 0) return 0;
  if (--estado.desde > 0) return 0;
  --estado.veces;
  ++estado.fallidas;
  return estado.codigo;
}

Proceso::Proceso(const Ruta& carpeta, const std::function<int()>& programa, int hoy, const std::string& maquina,
                 const CorteDeLuz& corte, const DiscoAveriado* disco) {
  std::fflush(nullptr);
  hijo_ = fork();
  if (hijo_ < 0) throw std::system_error(errno, std::generic_category());
  if (hijo_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const RelojFijo reloj(hoy, maquina);
    if (corte || disco != nullptr) {
      FallaDeDisco = [this, corte, disco](OperacionDeDisco operacion, const Ruta& ruta) mutable {
        if (corte && corte(operacion, ruta)) Detiene();
        return disco != nullptr ? disco->Responde(operacion, ruta) : 0;
      };
    }
    // Nothing may unwind into the child's copy of the test.
    [&]() noexcept {
      Ejecuta([&] {
        // Made absolute before current_path changes, or a relative folder would be resolved
        // against itself.
        FijaCarpetaInicial(std::filesystem::absolute(carpeta));
        std::filesystem::current_path(carpeta);
        return programa();
      });
    }();
    _exit(0);
  }
  // While the parent held this end open, a dead child would not show as the end of the stream.
  CierraLadoDelPrograma();
  EsperaTurno();
}

Proceso::~Proceso() { Cuelga(); }

void Proceso::Mata() {
  DaPorTerminado();
  // hijo_ is 0 once the child is reaped, so a second call cannot signal a reused pid.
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
