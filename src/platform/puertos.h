// The printer ports, which the settings send to a device, a command or numbered files, and the batch print.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/archivos.h"
#include "platform/rutas.h"

namespace tizaro {

// Where the bytes of one print job go, exactly as they are. A call that fails can be made again.
class Puerto {
 public:
  virtual ~Puerto() = default;

  // Takes what it delivers off the front of `bytes`, so that a second try repeats nothing. False when some are left.
  virtual bool Escribe(std::string_view& bytes) = 0;
  // Ends the job. False when it could not be handed over.
  virtual bool Termina() { return true; }
  // Hands over what the job has so far, so that the paper can be handled before it goes on. False when it could not.
  virtual bool Entrega() { return true; }
  // Why the last call that failed did, when it was a file that could not be written; nothing for a printer that does
  // not answer.
  virtual std::optional<ErrorArchivo> Falla() const { return std::nullopt; }
};

// Where a port that names nothing keeps its jobs, as numbered files, in the start folder.
inline constexpr const char* kCarpetaDeImpresos = "IMPRESOS";

// LPT1 to LPT3; null when it cannot be opened, and an ErrorArchivo when the port is the folder of numbered files and
// that folder cannot be made or written. A job with no bytes leaves no file and runs no command.
std::unique_ptr<Puerto> AbrePuerto(int numero);

// Runs "PRINTPS.BAT", in the start folder, on a file that lies there too. False when it fails.
bool ImprimeEnLote(const Ruta& archivo);

}  // namespace tizaro
