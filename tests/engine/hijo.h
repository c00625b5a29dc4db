#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <utility>

namespace tizaro::agenda {

// A forked process without a screen. It exits with what `programa` answers, or with 1 if that throws.
class Hijo {
 public:
  explicit Hijo(const std::function<int()>& programa) : proceso_(fork()) {
    if (proceso_ != 0) return;
    try {
      _exit(programa());
    } catch (...) {
      _exit(1);
    }
  }
  Hijo(const Hijo&) = delete;
  ~Hijo() {
    if (proceso_ > 0) Mata();
  }

  static constexpr int kMatado = -1;

  int Espera() {
    int estado = 0;
    waitpid(std::exchange(proceso_, 0), &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : WTERMSIG(estado) == SIGKILL ? kMatado : 128 + WTERMSIG(estado);
  }
  int Mata() {
    kill(proceso_, SIGKILL);
    return Espera();
  }

 private:
  pid_t proceso_;
};

// Carries numbers between the processes that are forked while it lives.
class Tubo {
 public:
  Tubo() {
    if (pipe(extremos_) != 0) std::abort();
  }
  Tubo(const Tubo&) = delete;
  ~Tubo() {
    for (const int extremo : extremos_) close(extremo);
  }

  void Envia(int numero) const {
    if (write(extremos_[1], &numero, sizeof numero) != sizeof numero) std::abort();
  }
  int Recibe() const {
    int numero = 0;
    if (read(extremos_[0], &numero, sizeof numero) != sizeof numero) std::abort();
    return numero;
  }

 private:
  int extremos_[2];
};

}  // namespace tizaro::agenda
