// The configuration, kept in "Tizaro.cfg" in the start folder.
#pragma once

#include <string>

namespace tizaro {

inline constexpr const char* kArchivoDeConfig = "Tizaro.cfg";

inline constexpr int kAvisoEnBlanco = 1;
inline constexpr int kAvisoPreimpreso = 2;

struct RConfigTipo {
  int Decimales = 2;  // of every amount; follows Centavos whenever the record is read or written
  std::string Path;   // the data folder; empty for the start folder
  char Centavos = 'S';
  int TipoRecibo = 1;  // 1 "12X25", 2 "6X25 (F1)", 3 "6X25 (F2)", 4 "8X25"
  int TipoAviso = kAvisoEnBlanco;
  int Slp_Tiempo = 2;  // idle minutes before the screen saver; 0 is never
  int Slp_Tipo = 4;    // the saver, 1 to 5; 0 is any

  bool operator==(const RConfigTipo&) const = default;
};

inline RConfigTipo RConfig;

RConfigTipo LeeConfig();
// Also brings `config.Decimales` up to date.
void GrabaConfig(RConfigTipo& config);

}  // namespace tizaro
