// An identity document: the main key of a student.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tizaro {

// A student's document is of one of the first three types, and for a student 0 means "other".
inline constexpr int kDocCedula = 0;
inline constexpr int kDocPasaporte = 1;
inline constexpr int kDocDni = 2;
inline constexpr int kDocLibretaCivica = 3;
inline constexpr int kDocLibretaDeEnrolamiento = 4;

// Documents order by type and then by number, as they do in the tables.
struct DocTipo {
  int Tipo = 0;
  int Numero = 0;  // up to nine digits

  constexpr auto operator<=>(const DocTipo&) const = default;
};

// "DNI 12.345.678": 14 columns.
std::string DocumentoStr(DocTipo documento);

}  // namespace tizaro
