#include "support/puesto.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <set>

#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "setup/instalacion.h"
#include "shell/programa.h"
#include "support/impreso.h"
#include "util/texto.h"

namespace tizaro {
namespace {

// At the least cost: every test logs in.
std::string HashBarato(std::string_view clave) {
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 ||
      crypto_pwhash_str(hash, clave.data(), clave.size(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
    throw std::runtime_error("no hash");
  return hash;
}

const Ruta& Instalada(const Escuela& escuela) {
  if (!exists(escuela / "MENU.DAT")) CompletaInstalacion();
  return escuela.Nombre();
}

}  // namespace

void CompletaInstalacion() {
  Instala();
  GrabaAjustes({{"Supervisor", kSupervisor}, {"ClaveSupervisor", HashBarato(kClaveDelSupervisor)}});
}

// All of them lie beyond this byte of the lock file, and a shared probe over the whole range meets only the exclusive
// ones.
bool HayBloqueos(const Escuela& escuela) {
  constexpr int64_t kBloqueosDeNombres = int64_t{1} << 62;
  Archivo cerrojos(escuela / "TIZARO.LCK", Archivo::Modo::Lectura);
  const bool libre = cerrojos.IntentaBloquear(kBloqueosDeNombres, Archivo::Bloqueo::Compartido, 0);
  if (libre) cerrojos.Desbloquea(kBloqueosDeNombres, 0);
  return !libre;
}

Puesto::Puesto(const Escuela& escuela, const Arranque& arranque)
    : Proceso(
          Instalada(escuela),
          [&] {
            Tizaro(arranque.opciones);
            return 0;
          },
          arranque.hoy, arranque.maquina, arranque.corte, arranque.disco),
      escuela_(escuela) {
  if (arranque.entra) PasaPortada().Entra(kSupervisor, kClaveDelSupervisor);
}

Puesto& Puesto::PasaPortada() {
  Escribe("\r\r");
  return *this;
}

Puesto& Puesto::Entra(std::string_view usuario, std::string_view clave) {
  Tecla(CClear).Escribe(usuario).Teclas({CEnter, CClear}).Escribe(clave).Tecla(CEnter);
  return *this;
}

bool Puesto::EnElMenu() const {
  constexpr int kTechoDeLaBarra = 3;
  const std::string pantalla = Pantalla();
  // The screen saver hides the bar, and the profile editor shows it above a box of its own (whose title the dropdowns
  // may cover).
  return !Terminado() && !CursorVisible() && pantalla.find("╔") == std::string::npos &&
         Linea(kTechoDeLaBarra).find("┌") != std::string::npos &&
         pantalla.find("Edición de Perfiles") == std::string::npos;
}

void Puesto::VuelveALaBarra() {
  constexpr int kPieDeLaBarra = 5;  // where the top of an open box lies
  EXPECT_TRUE(EnElMenu()) << Pantalla();
  if (Escribe(" ").Linea(kPieDeLaBarra).find("┌") != std::string::npos) Tecla(CEsc);
}

Puesto& Puesto::Menu(int comando) {
  VuelveALaBarra();
  Escribe(StrL(comando));
  return *this;
}

Puesto& Puesto::SaleDelMenu() {
  VuelveALaBarra();
  Tecla(CEsc);
  return *this;
}

Puesto& Puesto::Sale() {
  SaleDelMenu().Tecla(CEsc);
  return *this;
}

std::vector<std::string> Puesto::Trabajos() const {
  std::error_code sinCarpeta;
  const std::filesystem::directory_iterator archivos(escuela_ / "IMPRESOS", sinCarpeta);
  std::vector<std::string> trabajos;
  for (const Ruta& archivo : std::set<Ruta>(begin(archivos), end(archivos)))
    trabajos.push_back(AUtf8(escuela_.Lee(archivo)));
  return trabajos;
}

std::string Puesto::Impreso() const {
  const std::vector<std::string> trabajos = Trabajos();
  return trabajos.empty() ? "" : trabajos.back();
}

std::vector<std::string> Puesto::LineasImpresas() const { return CortaEnLineas(Impreso()); }

}  // namespace tizaro
