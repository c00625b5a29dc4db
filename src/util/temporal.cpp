/*
 * Makes a work file under a numbered name, trying names in turn from a random start until one
 * opens as new, and removes it in the destructor unless it was kept.
 */
#include "util/temporal.h"

#include <cerrno>

#include "platform/reloj.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kNombres = 65000;

Archivo CreaConNombreLibre(const Ruta& carpeta) {
  const int primero = Random(kNombres);
  for (int intento = 0;; ++intento) {
    try {
      return {carpeta / FormatStr("TMP%05d.$$$", (primero + intento) % kNombres), Archivo::Modo::Nuevo};
    } catch (const ErrorArchivo& error) {
      // Only a taken name leads to the next number.
      if (error.Codigo() != EEXIST || intento == kNombres) throw;
    }
  }
}

}  // namespace

ArchivoTemporal::ArchivoTemporal(std::string_view carpeta) : Archivo(CreaConNombreLibre(RutaReal(carpeta))) {}

ArchivoTemporal::~ArchivoTemporal() {
  std::error_code ignorado;
  if (!conservado_) std::filesystem::remove(Nombre(), ignorado);
}

}  // namespace tizaro
