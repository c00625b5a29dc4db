/*
 * Runs the program inside the terminal wrapper, handing over the first command-line argument, or
 * an empty string when there is none.
 */
#include "platform/terminal.h"
#include "shell/programa.h"

int main(int argc, char* argv[]) {
  return tizaro::EjecutaEnTerminal([&] {
    tizaro::Tizaro(argc > 1 ? argv[1] : "");
    return 0;
  });
}
