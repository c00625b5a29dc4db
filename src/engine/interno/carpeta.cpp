#include "engine/interno/carpeta.h"

#include <cerrno>
#include <set>

#include "engine/interno/bytes.h"
#include "platform/archivos.h"
#include "platform/cp437.h"

namespace tizaro::motor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatos = ".DB";
constexpr const char* kIndice = ".PX";
constexpr const char* kMemos = ".MB";

// Not knowing is an error: taking it for a no could overwrite a table or skip a rename.
bool Hay(const Ruta& ruta) {
  std::error_code error;
  const bool hay = fs::exists(ruta, error);
  if (error) throw ErrorArchivo(ruta, error.value());
  return hay;
}

void Borra(const Ruta& ruta) {
  std::error_code ignorado;
  fs::remove(ruta, ignorado);
}

}  // namespace

bool Carpeta::Existe(std::string_view tabla) const { return Hay(RutaDe(std::string(tabla) + kDatos)); }

// The table exists from the moment that its .DB does, so that one goes last.
void Carpeta::Crea(const PxEstructura& estructura) const {
  const ArchivosParadox vacia = AParadox(estructura, Filas(estructura.LargoDeFila()), {});
  const std::string& nombre = estructura.Nombre();
  const Ruta datos = RutaDe(nombre + kDatos), indice = RutaDe(nombre + kIndice), memos = RutaDe(nombre + kMemos);
  // Memos whose table is missing are not ours to destroy.
  if (LeeArchivo(memos).value_or("").size() > vacia.memos.size()) throw ErrorArchivo(memos, EEXIST);

  CreaCarpeta(datos.parent_path());
  try {
    if (!vacia.memos.empty()) ReemplazaArchivo(memos, vacia.memos);
    ReemplazaArchivo(indice, vacia.indice);
    ReemplazaArchivo(datos, vacia.datos);
  } catch (const ErrorArchivo&) {
    for (const Ruta& ruta : {datos, indice, memos}) Borra(ruta);
    throw;
  }
}

Leido Carpeta::Lee(const std::string& archivo) const {
  const Archivo abierto(RutaDe(archivo), Archivo::Modo::Lectura);
  return {abierto.Nombre(), abierto.Lee(0, abierto.Tamano())};
}

PxEstructura Carpeta::EstructuraDe(const std::string& tabla) const {
  return EstructuraDeParadox(tabla, Lee(tabla + kDatos));
}

void Carpeta::Carga(Tabla& tabla) const {
  const PxEstructura& estructura = tabla.Estructura();
  Leido datos = Lee(tabla.Nombre() + kDatos);
  Leido memos = estructura.Memos().empty() ? Leido() : Lee(tabla.Nombre() + kMemos);
  const Ruta ruta = datos.ruta;
  auto filas = FilasDeParadox(estructura, std::move(datos), std::move(memos));
  if (!tabla.Carga(std::move(filas))) throw ErrorDeDatos(ruta, "está dañado (claves repetidas)"_cp);
}

void Carpeta::Prepara(const Tabla& tabla, std::vector<std::string>& archivos) const {
  const ArchivosParadox nuevos = AParadox(tabla.Estructura(), *tabla.Almacen(), tabla.Primario().Ids());
  const auto escribe = [&](const char* extension, const std::string& bytes) {
    archivos.push_back(tabla.Nombre() + extension);
    Archivo archivo(RutaNuevaDe(archivos.back()), Archivo::Modo::Vaciado);
    archivo.Escribe(0, bytes);
    archivo.Sincroniza();
  };
  escribe(kDatos, nuevos.datos);
  escribe(kIndice, nuevos.indice);
  if (!nuevos.memos.empty()) escribe(kMemos, nuevos.memos);
  SincronizaCarpeta(RutaDe(archivos.back()).parent_path());
}

void Carpeta::Reemplaza(const std::vector<std::string>& archivos) const {
  std::set<Ruta> carpetas;
  for (const std::string& archivo : archivos) {
    const Ruta ruta = RutaDe(archivo), nueva = RutaNuevaDe(archivo);
    if (Hay(nueva)) Renombra(nueva, ruta);
    carpetas.insert(ruta.parent_path());
  }
  for (const Ruta& carpeta : carpetas) SincronizaCarpeta(carpeta);
}

void Carpeta::Descarta(const std::vector<std::string>& archivos) const {
  for (const std::string& archivo : archivos) Borra(RutaNuevaDe(archivo));
}

}  // namespace tizaro::motor
