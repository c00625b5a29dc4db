// A data file that holds one fixed record. `formato` is the record's layout, as in util/bytes.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/archivos.h"
#include "util/bytes.h"

namespace tizaro {

// The bytes of a data file. One that does not exist is created, holding `inicial`; one that cannot be read is an
// ErrorArchivo and is left as it is.
std::string LeeOCrea(std::string_view archivo, std::string_view inicial = {});

template <class Registro>
Registro Decodifica(std::string_view bytes, auto formato) {
  Registro registro{};
  LectorDeBytes lector(bytes);
  formato(lector, registro);
  return registro;
}

std::string Codifica(const auto& registro, auto formato) {
  EscritorDeBytes escritor;
  formato(escritor, registro);
  return escritor.Bytes();
}

// A missing or empty file gives the record's defaults, and what a short file lacks reads as zeros.
template <class Registro>
Registro LeeRegistro(std::string_view archivo, auto formato) {
  const std::string bytes = LeeOCrea(archivo);
  return bytes.empty() ? Registro{} : Decodifica<Registro>(bytes, formato);
}

// Other workstations, and the next start after a power cut, find the old record or the new one.
void GrabaRegistro(std::string_view archivo, const auto& registro, auto formato) {
  ReemplazaArchivo(RutaReal(archivo), Codifica(registro, formato));
}

}  // namespace tizaro
