/*
 * Reads and writes the configuration record through one layout that serves both directions. Path
 * is inverted on its way in and out, and Decimales is worked out from Centavos each time, whatever
 * the file held.
 */
#include "workstation/config.h"

#include "util/registro.h"

namespace tizaro {
namespace {

// The order and the widths are the file's layout, so moving a line would misread existing files.
constexpr auto kFormato = [](auto& bytes, auto& config) {
  bytes.Relleno(1);
  bytes.Byte(config.Decimales);
  bytes.Relleno(1);
  bytes.Texto(config.Path, 255);
  bytes.Relleno(4);
  bytes.Byte(config.Centavos);
  bytes.Byte(config.TipoRecibo);
  bytes.Byte(config.TipoAviso);
  bytes.Word(config.Slp_Tiempo);
  bytes.Byte(config.Slp_Tipo);
};

// Keeps the data folder from a casual look at the file. Doing it twice gives the text back.
std::string Momia(std::string texto) {
  for (char& caracter : texto) caracter = static_cast<char>(~caracter);
  return texto;
}

int DecimalesDe(const RConfigTipo& config) { return config.Centavos == 'S' ? 2 : 0; }

}  // namespace

RConfigTipo LeeConfig() {
  auto config = LeeRegistro<RConfigTipo>(kArchivoDeConfig, kFormato);
  config.Path = Momia(config.Path);
  config.Decimales = DecimalesDe(config);
  if (config.TipoAviso == 0) config.TipoAviso = kAvisoEnBlanco;
  return config;
}

void GrabaConfig(RConfigTipo& config) {
  config.Decimales = DecimalesDe(config);
  // The folder is inverted in a copy, so the caller's record stays usable.
  RConfigTipo guardada = config;
  guardada.Path = Momia(config.Path);
  GrabaRegistro(kArchivoDeConfig, guardada, kFormato);
}

}  // namespace tizaro
