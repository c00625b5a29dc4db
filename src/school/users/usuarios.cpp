/*
 * Sets up the maintenance window for users on top of the generic Abm form, with saving handed to
 * GrabaUsuario so that passwords are hashed on the way. The password field shows the kClaveCifrada
 * mark instead of the text, and GrabaUsuario reads that same mark as no change. F8 opens
 * EditaPerfil, which toggles commands on a newly loaded menu and brings the result back in CmdStr.
 */
#include "school/users/usuarios.h"

#include "school/users/claves.h"
#include "shapes/abm.h"
#include "shapes/browse/campo_de_busqueda.h"
#include "ui/menu.h"

namespace tizaro {
namespace {

// A password that is set shows as the same row of diamonds whatever it is. It can be replaced, but not retouched.
class FClave : public FKey {
 public:
  using FKey::FKey;

  std::string GetStr() const override { return std::string(FKey::GetStr().empty() ? "" : kClaveCifrada); }

  bool PutStr(std::string& texto) override {
    // The mark coming back means the field was not touched, so the value it holds stays and the
    // entry is accepted.
    if (texto == kClaveCifrada) return true;
    // A diamond among other characters, as in seven diamonds and an "a", is a retouched mark and
    // is refused.
    return texto.find(kClaveCifrada.front()) == std::string::npos && FKey::PutStr(texto);
  }
};

Busqueda<RUserTipo> BusquedaDeUsuarios() {
  return {User, RUserTipo::kClave, " Búsqueda de Usuarios "_cp, "  Codigo      Nombre del Usuario ",
          [](const RUserTipo& usuario) { return FormatStr("  %-10s  %-30s  ", usuario.Codigo, usuario.Nombre); }};
}

// Shows a copy of the menu on which choosing a command disables it, or enables it again.
void EditaPerfil(RUserTipo& usuario) {
  const Ventana fondo = Ventana::Inmediata({1, 2, 80, 24}, "", kSinMarco, kSinMarco);
  FillWin(U'░'_cp, kBrillante);
  const auto raya = [](int largo) { return Cadena(largo, U'─'_cp); };
  WriteStr({9, 20}, " ┌"_cp + raya(19) + " Edición de Perfiles "_cp + raya(20) + "┐ "_cp);
  WriteStr({9, 21}, " │ Usuario: "_cp + Spc(10) + " Nombre: " + Spc(30) + " │ "_cp);
  WriteStr({9, 22}, " └"_cp + raya(60) + "┘ "_cp);
  WriteStr({22, 21}, usuario.Codigo, kBrillante);
  WriteStr({40, 21}, usuario.Nombre, kBrillante);

  TMenuBar barra(LoadMenu(), TMenuBar::Modo::Perfil);
  // Starts from the commands already disabled for this user; the toggles reach the record only
  // when GetCommandDisables collects them.
  SetCommandDisables(barra.Menu(), usuario.CmdStr);
  for (int comando; (comando = barra.GetCommandMenu()) != kSaleDelMenu;) CommandMenuTogle(barra.Menu(), comando);
  usuario.CmdStr = GetCommandDisables(barra.Menu());
}

}  // namespace

void AbmUser() {
  Abm<RUserTipo> abm(User, {.ventana = {6, 9, 74, 22},
                            .titulo = " A,B,M de Usuarios ",
                            .filaDelPie = 10,
                            .pie = "  ~^←~:Ant.  ~^→~:Próx.  ~F2~:Graba  ~F8~:Perfil  ~F10~:Borra  ~ESC~:Sale"_cp});
  RUserTipo& r = abm.Registro();
  abm.Clave().Add<FBuscaTexto>({2, 2}, " Código   : "_cp, r.Codigo, kLargoDeCodigo,
                               BuscadorDe(BusquedaDeUsuarios(), &RUserTipo::Codigo));
  abm.Datos().Add<FStr>({2, 4}, " Nombre   : ", r.Nombre, 30);
  abm.Datos().Add<FClave>({2, 6}, " Clave    : ", r.Clave, kLargoDeClave);

  abm.Graba = [](const RUserTipo& nuevo) { return GrabaUsuario(nuevo, true); };
  abm.Refo = [](const RUserTipo&, const RUserTipo& nuevo) { return GrabaUsuario(nuevo, false); };
  abm.Borra = IxBorraUser;
  abm.OtraTecla = [&](char tecla) {
    if (tecla != CF8) return;
    if (abm.Bloqueado()) return Beep();
    EditaPerfil(r);
    // The profile is saved as soon as its menu closes, without waiting for F2.
    abm.Guarda();
  };
  abm.Run();
}

}  // namespace tizaro
