// The fee payments that the cash, income and journal books draw from the students' current accounts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tables/fees/cuenta_corriente.h"
#include "util/documento.h"

namespace tizaro {

constexpr bool EsPago(const RCCTipo& movimiento) { return movimiento.Codigo >= ccPago && movimiento.Codigo <= ccSaldo; }

// Walks the current account by date from the movements of `desde` (none: from the first movement) up to `hasta`
// (none: to the last). `cada` gets every movement, of any code, and answers false to stop.
void RecorrePorFecha(Fecha desde, Fecha hasta, const std::function<bool(const RCCTipo&)>& cada);

// Who made a payment, as the books print it. The payment of a student who is no longer on file still counts, under
// these blanks.
struct AlumnoDelPago {
  std::string Nombre = "SIN DATOS !!";
  DocTipo Doc;
  int Nivel = 0;             // in the school year of the fee
  int Legajo = 0;            // the same
  std::optional<char> Beca;  // the scholarship code of the fee
  bool Existe = false;
};
AlumnoDelPago LeeAlumnoDelPago(const RCCTipo& movimiento);

}  // namespace tizaro
