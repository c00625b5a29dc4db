#include "shell/programa.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "platform/error.h"
#include "school/settings/alias.h"
#include "school/settings/ciclo_lectivo.h"
#include "school/settings/maestro.h"
#include "school/users/ingreso.h"
#include "shapes/avisos.h"
#include "shell/comandos.h"
#include "shell/engpar.h"
#include "shell/portada.h"
#include "tables/base.h"
#include "tables/fees/aranceles.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "tables/students/promesas.h"
#include "tables/todas.h"
#include "ui/mensajes.h"
#include "ui/menu.h"
#include "ui/protector.h"
#include "util/carpetas.h"
#include "util/texto.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Empty when the variable is not set. A folder that cannot be written to is fatal.
std::string CarpetaDelEntorno(const char* variable, const char* error) {
  const char* valor = std::getenv(variable);
  const std::string carpeta = ComoCarpeta(DeUtf8(valor != nullptr ? valor : ""));
  if (!carpeta.empty() && !CheqPath(carpeta)) throw ErrorFatal(error);
  return carpeta;
}

void FijaCarpetas() {
  EPath = ComoCarpeta(RConfig.Path);
  UserPath = CarpetaDelEntorno("TIZA94DIR", "Error en USERPATH. Imposible Continuar");
  TmpPath = CarpetaDelEntorno("TIZA94TMP", "Error en TmpPath. Imposible Continuar");
  if (UserPath.empty()) UserPath = EPath;
}

// A workstation killed while it replaced a file left the new copy beside it, in one of the folders it writes in.
void BorraTemporales() {
  std::vector<std::string> carpetas = {"", EPath, UserPath, CPath, SecuPath};
  for (const TPxEstado* tabla : TodasLasTablas()) carpetas.push_back(tabla->Carpeta());
  std::ranges::sort(carpetas);
  carpetas.erase(std::ranges::unique(carpetas).begin(), carpetas.end());
  for (const std::string& carpeta : carpetas) {
    try {
      BorraTemporalesAbandonados(RutaReal(carpeta));
    } catch (const ErrorArchivo&) {  // a drive without a folder: whoever uses it will say so
    }
  }
}

void LeeOpciones(std::string_view opciones) {
  BecaDeuda = Up_String(opciones).find("B100") != std::string::npos;
  BecaSoloDeudores = Up_String(opciones).find("D100") != std::string::npos;
}

constexpr int kComandoDelMaestro = 111;

// Only a user who may edit the school's master record names the school; anyone else is told so and goes on without
// a name on the top line.
void LeeMaestro(TMenu& menu) {
  const bool puedeNombrarla = CommandEnabled(menu, kComandoDelMaestro);
  while ((RMaster = LeeMaster()).Nombre.empty()) {
    if (!puedeNombrarla) {
      Mensaje(kAtencion, "Los datos del colegio debe cargarlos primero un usuario autorizado.");
      return;
    }
    AmMaster();
  }
}

void AbreArchivos(TMenu& menu) {
  const Ventana ventana({25, 16, 56, 20}, "", kInverso, kInverso);
  WriteStr({2, 2}, "  Un Momento por favor ...", kInverso);
  // Having these open tells a workstation that needs to be alone that we are here.
  Alumno.Abre();
  for (TPxEstado* tabla : std::initializer_list<TPxEstado*>{&Grado, &Flia, &CC, &Prome, &Materia, &Arancel, &Vcto})
    tabla->Abre();

  RCMaster = LeeCMaster();
  LeeMaestro(menu);
  MuestraEscuela();
}

// If this fails the journal still holds everything, but the office should hear of a full disk.
void CierraArchivos() {
  IntentaConArchivos([] {
    const Ventana aviso = ShowActual();
    Refresca();
    Db->Consolida();
  });
}

void AtiendeMenu() {
  TMenuBar barra(LoadMenu());
  if (!GetUsuario(barra.Menu())) return;
  Muestra_CLectivo();
  AbreArchivos(barra.Menu());
  do {
    for (int codigo; (codigo = barra.GetCommandMenu()) != kSaleDelMenu;) EjecutaComando(codigo);
  } while (GetUsuario(barra.Menu()));
}

}  // namespace

void Tizaro(std::string_view opciones) {
  WriteLn();
  WriteLn("Inicializando sistema, un momento por favor ...");
  Refresca();
  LeeAjustes();
  const BaseAbierta base(LeeEngPar());
  RConfig = LeeConfig();
  FijaProtector({.minutos = RConfig.Slp_Tiempo, .tipo = RConfig.Slp_Tipo});
  LeeCtaAlias();
  FijaCarpetas();
  BorraTemporales();
  LeeOpciones(opciones);

  Saluda();
  AtiendeMenu();
  CierraArchivos();
  Despide();
}

}  // namespace tizaro
