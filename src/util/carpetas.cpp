/*
 * Finishes folder paths, tests whether a folder can be written to, and deletes by mask. XDelete
 * resolves the path and chooses between emptying a folder and matching names in its parent; Borra
 * does the work, calling itself for sub-folders and passing over errors.
 */
#include "util/carpetas.h"

#include <vector>

#include "util/temporal.h"
#include "util/texto.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;

bool Coincide(std::string_view nombre, std::string_view mascara) {
  if (mascara.starts_with('*'))
    return Coincide(nombre, mascara.substr(1)) || (!nombre.empty() && Coincide(nombre.substr(1), mascara));
  // Lets a mask ending in ".*" match a name without an extension, as "NOTA.*" does "NOTA".
  if (nombre.empty()) return mascara.empty() || mascara == ".*";
  return !mascara.empty() && (mascara[0] == '?' || UpCase(mascara[0]) == UpCase(nombre[0])) &&
         Coincide(nombre.substr(1), mascara.substr(1));
}

std::vector<Ruta> Entradas(const Ruta& carpeta, std::string_view mascara) {
  std::vector<Ruta> entradas;
  std::error_code error;
  for (fs::directory_iterator entrada(carpeta, error), fin; !error && entrada != fin; entrada.increment(error)) {
    const std::string nombre = entrada->path().filename();
    if (!nombre.starts_with('.') && Coincide(nombre, mascara)) entradas.push_back(entrada->path());
  }
  return entradas;
}

void Borra(const Ruta& carpeta, std::string_view mascara) {
  std::error_code ignorado;
  // The names are gathered before the first deletion, so the listing does not run over a folder
  // that is changing.
  for (const Ruta& entrada : Entradas(carpeta, mascara)) {
    // Looks at the entry itself, so a link to a folder is removed as a link and its target is not
    // emptied.
    if (fs::is_directory(fs::symlink_status(entrada, ignorado))) {
      fs::permissions(entrada, fs::perms::owner_all, fs::perm_options::add, ignorado);
      Borra(entrada, "*");
    }
    fs::remove(entrada, ignorado);
  }
}

}  // namespace

std::string ComoCarpeta(std::string ruta) {
  if (!ruta.empty() && !ruta.ends_with('\\') && !ruta.ends_with('/')) ruta += '\\';
  return ruta;
}

bool CheqPath(std::string_view carpeta) {
  try {
    const ArchivoTemporal prueba(carpeta);
    return true;
  } catch (const ErrorArchivo&) {
    return false;
  }
}

void XDelete(std::string_view ruta) {
  if (ruta.empty()) return;
  Ruta real;
  try {
    real = RutaReal(ruta);
  } catch (const ErrorArchivo&) {
    return;  // a drive without a folder has nothing to delete
  }
  std::error_code ignorado;
  if (fs::is_directory(real, ignorado)) return Borra(real, "*");
  // A missing folder, a drive's included, must not be taken for a mask over the folder above it.
  if (ruta.ends_with('\\') || ruta.ends_with('/') || ruta.ends_with(':')) return;
  // A name without an extension stands for any: "NOTA" deletes NOTA and NOTA.TXT alike.
  Borra(real.parent_path(), real.filename().string() + (real.has_extension() ? "" : ".*"));
}

}  // namespace tizaro
