/*
 * Checks and stores passwords. A user's row carries either a password as typed or the
 * kClaveCifrada mark, which sends the check to the hash in Claves. GrabaUsuario writes row and
 * hash in one transaction, and Identifica calls it after a successful log-in to turn a typed
 * password into a hash.
 */
#include "school/users/claves.h"

#include <sodium.h>

#include "platform/ajustes.h"
#include "platform/error.h"
#include "tables/base.h"
#include "ui/mensajes.h"

namespace tizaro {
namespace {

bool Coincide(const std::string& hash, std::string_view clave) {
  // sodium_init gives 1 when the library is already initialised, so only a negative result is a
  // failure.
  return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), clave.data(), clave.size()) == 0;
}

}  // namespace

std::string HashDeClave(std::string_view clave) {
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 ||
      crypto_pwhash_str_alg(hash, clave.data(), clave.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw ErrorFatal("No hay memoria para cifrar la clave.");
  return hash;
}

bool EsElSupervisor(std::string_view codigo, std::string_view clave) {
  return !codigo.empty() && codigo == Ajustes.Supervisor && Coincide(Ajustes.ClaveSupervisor, clave);
}

bool EsSuClave(const RUserTipo& usuario, std::string_view clave) {
  if (usuario.Clave != kClaveCifrada) return usuario.Clave == clave;
  const auto guardada = Claves.Busca(usuario.Codigo);
  return guardada && Coincide(guardada->Hash, clave);
}

bool GrabaUsuario(RUserTipo usuario, bool nuevo) {
  const bool sinClave = usuario.Clave.empty();
  // Three cases: an empty password deletes the stored hash, the mark leaves it as it is, and other
  // text is hashed and replaces it.
  const bool cambiaClave = !sinClave && usuario.Clave != kClaveCifrada;
  // Hashing is slow on purpose, so the other workstations do not wait for it.
  const RClaveTipo clave = {usuario.Codigo, cambiaClave ? HashDeClave(usuario.Clave) : ""};
  if (cambiaClave) usuario.Clave = kClaveCifrada;

  Transaccion transaccion(*Db);
  if (!(nuevo ? User.Graba(usuario) : User.Refo(usuario))) return false;
  if (cambiaClave && !Claves.Guarda(clave)) return false;
  if (sinClave && !Claves.Borra(clave)) return false;
  transaccion.Commit();
  return true;
}

std::optional<RUserTipo> Identifica(const std::string& codigo, std::string_view clave) {
  std::optional<RUserTipo> usuario = User.Busca(codigo);
  if (!usuario || !EsSuClave(*usuario, clave)) return std::nullopt;
  // A row with the mark or without a password has nothing to convert.
  if (!clave.empty() && usuario->Clave == clave) {
    // If the row is being edited elsewhere, or the disk refuses the change, the next log-in converts it.
    const Candado candado = User.LockReg(*usuario);
    if (candado) IntentaConArchivos([&usuario] { GrabaUsuario(*usuario, false); });
  }
  return usuario;
}

}  // namespace tizaro
