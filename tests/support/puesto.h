#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/escuela.h"
#include "support/proceso.h"

namespace tizaro {

inline constexpr const char* kSupervisor = "jefa";
inline constexpr const char* kClaveDelSupervisor = "pizarron";

struct Arranque {
  int hoy = kHoyDePrueba;
  std::string maquina = "CAJA1";
  std::string opciones;                  // the command line's
  bool entra = true;                     // false leaves it on the title screen
  CorteDeLuz corte;                      // where the power goes off, if anywhere
  const DiscoAveriado* disco = nullptr;  // a disk that may fail, if it is to
};

// A workstation: the real program on the school's installation, at the menu with the supervisor logged in. It reads
// the configuration, the master records and the aliases when it starts, so write those first.
//
//   Puesto puesto(escuela);
//   puesto.Menu(1419).Tecla(CSave).Escribe("1");  // 1 is the first printer
//   EXPECT_THAT(puesto.LineasImpresas(), Contains("     101         101 A"));
class Puesto : public Proceso {
 public:
  explicit Puesto(const Escuela& escuela, const Arranque& arranque = {});

  // From the title screen to the log-in box.
  Puesto& PasaPortada();
  // On the log-in box.
  Puesto& Entra(std::string_view usuario, std::string_view clave);
  // From anywhere in the menu: runs a command, goes to the log-in box, or ends the program.
  Puesto& Menu(int comando);
  Puesto& SaleDelMenu();
  Puesto& Sale();
  // No command's window is open.
  bool EnElMenu() const;

  // What the school's printers got, one job each, in UTF-8 with the control codes as they were sent.
  std::vector<std::string> Trabajos() const;
  // The last job; empty when there is none.
  std::string Impreso() const;
  // The last job cut at each CR LF. What follows the last one, if anything, is a line too.
  std::vector<std::string> LineasImpresas() const;

 private:
  void VuelveALaBarra();

  const Escuela& escuela_;
};

// Gives the school the files that tizaro-setup writes. Puesto does it by itself.
void CompletaInstalacion();

// Whether any workstation holds a lock on a row, a table or a file name.
bool HayBloqueos(const Escuela& escuela);

}  // namespace tizaro
