/*
 * Resolves DOS-style paths on a file system that tells letter cases apart. TomaOrigen picks the
 * starting folder and strips any drive, then RutaReal adds one name at a time through Entrada. The
 * start folder and the drive table are shared by the whole process and must be set before the
 * paths that rely on them.
 */
#include "platform/rutas.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "platform/archivos.h"
#include "platform/cp437.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;

Ruta carpetaInicial;
std::map<int, Ruta> unidades;

int Unidad(char letra) { return std::toupper(static_cast<unsigned char>(letra)); }

// The entry of a folder with that name in any letter case; the name as given when there is none.
Ruta Entrada(const Ruta& carpeta, const std::string& nombre) {
  std::error_code ignorado;
  // An exact match wins over one in another case; symlink_status also accepts a link whose target
  // is gone.
  if (fs::exists(fs::symlink_status(carpeta / nombre, ignorado))) return carpeta / nombre;
  for (fs::directory_iterator entrada(carpeta, ignorado), fin; entrada != fin; entrada.increment(ignorado))
    if (strcasecmp(entrada->path().filename().c_str(), nombre.c_str()) == 0) return entrada->path();
  return carpeta / nombre;
}

// The folder that a path starts from. Takes its drive off the path.
Ruta TomaOrigen(std::string_view& ruta, const Ruta& base) {
  if (ruta.starts_with('/')) return "/";
  if (ruta.starts_with('\\')) return CarpetaInicial();
  if (ruta.size() < 2 || ruta[1] != ':') return base;

  // An unknown drive gets an empty entry here, and so fails like one that was cleared.
  const Ruta& carpeta = unidades[Unidad(ruta[0])];
  if (carpeta.empty()) throw ErrorArchivo(AUtf8(ruta), ENODEV);
  ruta.remove_prefix(2);
  return CarpetaInicial() / carpeta;
}

}  // namespace

Ruta CarpetaInicial() { return carpetaInicial.empty() ? fs::current_path() : carpetaInicial; }

// Made absolute at once, so a later change of working folder does not move it.
void FijaCarpetaInicial(const Ruta& carpeta) { carpetaInicial = carpeta.empty() ? carpeta : fs::absolute(carpeta); }

void FijaUnidad(char letra, const Ruta& carpeta) { unidades[Unidad(letra)] = carpeta; }

Ruta RutaReal(std::string_view ruta, const Ruta& base) {
  Ruta real = TomaOrigen(ruta, base);
  while (!ruta.empty()) {
    const std::string_view nombre = ruta.substr(0, ruta.find_first_of("\\/"));
    if (!nombre.empty() && nombre != ".") real = Entrada(real, AUtf8(nombre));
    // Skips the name and its separator: "COMPRAS\Master.dat" loses 8 characters, then min limits
    // 11 to the 10 that remain.
    ruta.remove_prefix(std::min(nombre.size() + 1, ruta.size()));
  }
  return real;
}

std::string TextoDeRuta(const Ruta& ruta) { return DeUtf8(ruta.native()); }

}  // namespace tizaro
