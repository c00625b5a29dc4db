// Writing the files of an installation, in the start folder.
#pragma once

#include <string>
#include <string_view>

namespace tizaro {

// Adds what is missing and overwrites nothing. A data folder, if one is given, must agree with one already set.
void Instala(const std::string& carpetaDeDatos = "");

// Sets the supervisor anew.
void FijaSupervisor(const std::string& codigo, std::string_view clave);

}  // namespace tizaro
