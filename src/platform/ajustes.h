// The installation's settings: "Tizaro.ini", a commented UTF-8 text in the start folder.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tizaro {

inline constexpr int kPuertos = 3;

struct AjustesTipo {
  // Where LPT1 to LPT3 go: a device, "|" and a command, or nothing for one file per job. In UTF-8.
  std::array<std::string, kPuertos> Puertos;
  // These are code page 437.
  std::string Supervisor;
  std::string ClaveSupervisor;  // a salted hash
  std::string Beneficiario;     // the payee named on payment documents
};

inline AjustesTipo Ajustes;

// Loads `Ajustes` and gives the drives their folders. Without a file nothing is set. A bad line is an ErrorFatal that
// gives its number.
void LeeAjustes();

// One line of the file: LPT1, LPT2, LPT3, UnidadA, UnidadB, Supervisor, ClaveSupervisor or Beneficiario.
struct Ajuste {
  std::string_view nombre;
  std::string valor;  // code page 437
};

// Sets these in the file, all or none, and keeps the rest of it as it is. A missing file starts from a model that
// explains every setting.
void GrabaAjustes(std::initializer_list<Ajuste> ajustes);

}  // namespace tizaro
