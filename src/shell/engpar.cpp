#include "shell/engpar.h"

#include "platform/cp437.h"
#include "platform/reloj.h"
#include "util/registro.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kLargoDeNombre = 32;

}  // namespace

std::string BytesDeEngPar(EngineType tipo) {
  EscritorDeBytes bytes;
  bytes.Byte(tipo);
  for (const int limite : {256, 10, 20, 32, 20}) bytes.Int16(limite);  // buffer, tables, records, locks, files
  bytes.Byte(1);                                                       // international sort order
  bytes.Byte(0);                                                       // tables in format 4.0
  bytes.Byte(2);                                                       // no sharing of local drives
  bytes.Texto("G:\\", 81);                                             // folder of the network's control file
  bytes.Texto("", kLargoDeNombre);                                     // user
  bytes.Byte(0);                                                       // locks in format 4.0
  bytes.Byte(0);                                                       // shared between clients
  bytes.Texto("", kLargoDeNombre);                                     // client
  return bytes.Bytes();
}

PxOpciones LeeEngPar() {
  const std::string local = BytesDeEngPar(EngineType::pxLocal);
  const std::string bytes = LeeOCrea(kArchivoDeEngPar, local);
  const int tipo = LectorDeBytes(bytes).Byte();
  if (bytes.size() < local.size() || tipo > static_cast<int>(EngineType::pxWin))
    throw ErrorFatal(FormatStr("Error al inicializar ENGINE. El archivo %s está dañado."_cp, kArchivoDeEngPar));
  return {.enRed = tipo != static_cast<int>(EngineType::pxLocal), .usuario = Corta(GetMachineName(), kLargoDeNombre)};
}

}  // namespace tizaro
