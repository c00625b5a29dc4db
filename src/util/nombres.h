// The fixed names of days, months, documents and VAT categories.
#pragma once

#include <array>
#include <string>

#include "platform/cp437.h"

namespace tizaro {

// Names for the codes `kPrimero` to `kUltimo`. Codes come from stored rows, so any other one has the empty name.
template <int kPrimero, int kUltimo>
struct TablaDeNombres {
  std::array<const char*, kUltimo - kPrimero + 1> nombres;

  std::string operator[](int codigo) const {
    return codigo < kPrimero || codigo > kUltimo ? "" : nombres[codigo - kPrimero];
  }
};

inline constexpr TablaDeNombres<0, 6> DiaStr = {
    {"Domingo", "Lunes", "Martes", "Miércoles"_cp, "Jueves", "Viernes", "Sábado"_cp}};

inline constexpr TablaDeNombres<1, 12> MesStr = {{"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                                  "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre"}};

// The documents of parents and teachers.
inline constexpr TablaDeNombres<0, 4> DocStr = {
    {"Céd.Ident."_cp, "Pasaporte ", "D.N.I.", "L. Cívica "_cp, "L. Enrol. "}};

inline constexpr TablaDeNombres<1, 6> IvaStr = {
    {"Inscripto", "No inscripto", "Consumidor Final", "Exento", "No Responsable", "Monotributo"}};

}  // namespace tizaro
