// USUARIOS and CLAVES: who may log in, and the hashes of their passwords.
#pragma once

#include <array>
#include <string>

#include "tables/tabla.h"

namespace tizaro {

struct RUserTipo {
  std::string Codigo;  // only its first 8 characters count
  std::string Nombre;
  std::string Clave;                  // a password not yet moved to CLAVES
  std::array<std::string, 4> CmdStr;  // the disabled menu commands: up to 40 codes of 5 digits in each part

  static constexpr IndiceTipo kClave{0, &RUserTipo::Codigo};
  bool operator==(const RUserTipo&) const = default;
};

struct RClaveTipo {
  std::string Codigo;
  std::string Hash;

  static constexpr IndiceTipo kClave{0, &RClaveTipo::Codigo};
};

extern Tabla<RUserTipo> User;
extern Tabla<RClaveTipo> Claves;

// Deletes the user together with the password.
bool IxBorraUser(const RUserTipo& usuario);

}  // namespace tizaro
