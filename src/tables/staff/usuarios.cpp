/*
 * Declares the columns of USUARIOS and CLAVES, and deletes a user's rows from both tables in one
 * transaction.
 */
#include "tables/staff/usuarios.h"

#include "tables/base.h"
#include "tables/diseno.h"

namespace tizaro {

Tabla<RUserTipo> User("USUARIOS", [](Diseno& t, RUserTipo& r) {
  t.A("CODIGO", 8, r.Codigo);
  t.A("NOMBRE", 30, r.Nombre);
  t.A("CLAVE", 8, r.Clave);
  // The columns count from 1, so CmdStr[0] takes number 1 and CmdStr[3] number 4.
  for (int i = 0; i < std::ssize(r.CmdStr); ++i) t.A(Numerada("CMDSTR_", i + 1), 240, r.CmdStr[i]);
});

Tabla<RClaveTipo> Claves("CLAVES", [](Diseno& t, RClaveTipo& r) {
  t.A("CODIGO", 8, r.Codigo);
  t.A("HASH", 128, r.Hash);
});

bool IxBorraUser(const RUserTipo& usuario) {
  Transaccion transaccion(*Db);
  // The commit is reached only when both deletes succeed.
  if (!User.Borra(usuario) || !Claves.Borra({.Codigo = usuario.Codigo})) return false;
  transaccion.Commit();
  return true;
}

}  // namespace tizaro
