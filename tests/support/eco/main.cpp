// What the tests of the real terminal run in tmux: it shows a sample and then the code of every key.
#include <unistd.h>

#include <string>

#include "platform/terminal.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {
namespace {

int Eco() {
  PrintMsg({1, kFilas}, "pie", kInverso);
  const Ventana ventana({1, 1, kColumnas, 12}, " Año ¿Señal? "_cp);
  WriteStr({1, 1}, "←↑•◙♪√░"_cp);
  WriteStr({1, 2}, "rojo", 0x14);
  WriteStr({1, 3}, "aviso", kInverso | kParpadeo);
  WriteStr({1, 4}, "claro", kBrillante);
  WriteStr({1, 5}, "pid=" + std::to_string(getpid()));
  GotoXY({1, 6});
  Write("teclas:");
  while (true) {
    const char tecla = ReadChar();
    if (tecla == 'q') return 0;
    if (tecla == '!') WinHalt("Falló la tabla"_cp);
    Write(" " + std::to_string(Ord(tecla)));
  }
}

}  // namespace
}  // namespace tizaro

int main() { return tizaro::EjecutaEnTerminal(tizaro::Eco); }
