// Passwords. None is kept as typed: a user's hash lies in CLAVES, and the supervisor's in the settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "tables/staff/usuarios.h"

namespace tizaro {

inline constexpr int kLargoDeCodigo = 10;
inline constexpr int kLargoDeClave = 10;

// What a user's row holds in place of the password. No key types this character.
inline constexpr std::string_view kClaveCifrada = "♦♦♦♦♦♦♦♦"_cp;

// Argon2id with a fresh salt.
std::string HashDeClave(std::string_view clave);

// Never true while the settings lack the supervisor's code or password.
bool EsElSupervisor(std::string_view codigo, std::string_view clave);

bool EsSuClave(const RUserTipo& usuario, std::string_view clave);

// Inserts or rewrites the user. A `Clave` other than kClaveCifrada is the new password, stored as its hash.
bool GrabaUsuario(RUserTipo usuario, bool nuevo);

// The user with that code and password. A row that still holds its password as typed is converted.
std::optional<RUserTipo> Identifica(const std::string& codigo, std::string_view clave);

}  // namespace tizaro
