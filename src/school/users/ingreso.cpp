/*
 * Runs the log-in window and the window for changing one's own password. GetUsuario repeats its
 * form until a code and password are accepted, then leaves the code in CodUser and disables the
 * menu commands listed in the user's record. CambiaClave relies on that CodUser: CheqClave looks
 * the user up again, has Reparo judge the request and saves through GrabaUsuario.
 */
#include "school/users/ingreso.h"

#include "school/users/claves.h"
#include "shapes/avisos.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

void MuestraUsuario(std::string_view nombre) { PrintMsg({40, 25}, "Usuario: " + UsingS(nombre, 25), kInverso); }

struct CambioDeClave {
  std::string actual, nueva, confirmacion;
};

// Why the change cannot be made; empty when it can.
std::string Reparo(const std::optional<RUserTipo>& usuario, const CambioDeClave& cambio) {
  // The supervisor logs in with a record that sets only the name, so CodUser is empty. This test
  // comes first because the next one would report such a user as removed.
  if (CodUser.empty()) return "Super Usuario no puede cambiar su clave !!";
  if (!usuario) return " El usuario " + CodUser + " ha sido dado de baja !!";
  if (!EsSuClave(*usuario, cambio.actual))
    return " La clave actual no coincide con la registrada. Por favor ingrésela nuevamente !!"_cp;
  if (cambio.nueva != cambio.confirmacion)
    return " La nueva clave no coincide con la confirmación. Por favor ingrésela nuevamente !!"_cp;
  return "";
}

bool CheqClave(const CambioDeClave& cambio) {
  std::optional<RUserTipo> usuario = User.Busca(CodUser);
  if (const std::string reparo = Reparo(usuario, cambio); !reparo.empty()) {
    Mensaje(kAtencion, reparo);
    return false;
  }
  const Candado candado = User.LockReg(*usuario);
  usuario->Clave = cambio.nueva;
  bool grabada = false;
  // Three things must hold: the row was locked, no file failed, and the tables took the write. On
  // false, CambiaClave beeps and opens the form again.
  return candado && IntentaConArchivos([&] { grabada = GrabaUsuario(*usuario, false); }) && grabada;
}

}  // namespace

bool GetUsuario(TMenu& menu) {
  const Ventana ventana({18, 14, 62, 19}, "", kInverso, kInverso);
  WriteChar({1, 3}, kColumnas, U'─'_cp, kInverso);
  WriteStr({12, 4}, "ESC: Sale del Sistema", kInverso);
  MuestraUsuario("");

  std::string codigo;
  std::string clave;
  Form form(Fin_Enter);
  form.Add<FStr>({2, 1}, " Usuario : ", codigo, kLargoDeCodigo);
  form.Add<FKey>({2, 2}, " Clave   : ", clave, kLargoDeClave);
  while (form.Confirma()) {
    // The supervisor is tried first; the same code with another password still goes on to the
    // users' table.
    const auto usuario =
        EsElSupervisor(codigo, clave) ? RUserTipo{.Nombre = "SUPER USUARIO"} : Identifica(codigo, clave);
    if (usuario) {
      MuestraUsuario(usuario->Nombre);
      CodUser = usuario->Codigo;
      SetCommandDisables(menu, usuario->CmdStr);
      return true;
    }
    Beep();
  }
  return false;
}

void CambiaClave() {
  const Ventana ventana({15, 10, 65, 19}, " Cambio de Clave: " + CodUser + " ");
  WriteCStr({1, 7}, "     ~F2~: Confirma Nueva Clave     ~ESC~: Sale");
  CambioDeClave cambio;
  Form form(Fin_Enter);
  form.Add<FKey>({2, 2}, " Clave actual          : ", cambio.actual, kLargoDeClave);
  form.Add<FKey>({2, 4}, " Nueva clave           : ", cambio.nueva, kLargoDeClave);
  form.Add<FKey>({2, 5}, " Confirma Nueva clave  : ", cambio.confirmacion, kLargoDeClave);
  while (form.Confirma() && !CheqClave(cambio)) Beep();
}

}  // namespace tizaro
