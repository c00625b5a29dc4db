// The one table of commands: what each code of the menu runs.
#pragma once

#include <span>

namespace tizaro {

struct Comando {
  int codigo;
  void (*rutina)();  // opens its own windows, and returns when the user leaves them
};

std::span<const Comando> Comandos();

// A code that is not in the table does nothing.
void EjecutaComando(int codigo);

}  // namespace tizaro
