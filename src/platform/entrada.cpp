/*
 * Reads one answer from standard input, through getpass when it must stay hidden and a terminal is
 * attached, otherwise with getline, so redirected input works too.
 */
#include "platform/entrada.h"

#include <unistd.h>

#include <iostream>

#include "platform/cp437.h"

namespace tizaro {

bool EntradaEsTerminal() { return isatty(STDIN_FILENO) == 1; }

std::string PideLinea(std::string_view pregunta, Eco eco) {
  if (EntradaEsTerminal() && eco == Eco::kOculto) {
    const char* clave = getpass(AUtf8(pregunta).c_str());
    return clave != nullptr ? clave : "";
  }
  if (EntradaEsTerminal()) std::cerr << AUtf8(pregunta);
  std::string linea;
  std::getline(std::cin, linea);
  if (linea.ends_with('\r')) linea.pop_back();
  return linea;
}

}  // namespace tizaro
