// The banks that appear in the code line of a cheque.
#pragma once

#include <string>

namespace tizaro {

// "DESCONOCIDO" for a number that is not in the table.
std::string NombreDeBanco(int numero);

void AbmBanco();

}  // namespace tizaro
