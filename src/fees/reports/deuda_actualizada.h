// What the debt reports share: who still attends, and an owed fee brought up to date.
#pragma once

#include <string>

#include "fees/calc/actualizacion.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "tables/students/alumno.h"

namespace tizaro {

// A student who no longer attends on that date, or has no level this year, is left out unless asked for.
bool Concurre(const TAlumno& alumno, Fecha fecha);

// Who owes, in eight columns: level and student number with a level this year, else the document number.
std::string NivelYLegajo(const TAlumno& alumno);

// Which due dates price the fee at the value of `aValor`.
enum class PrecioConVencimientos { DeLaCuota, DelValor };

// Updates what the student still owes of the fee by the rule. Without a level in the fee's year there are no prices,
// and without a first due date in the table it is priced with there is no total to update to: then it is not updated.
DeudaActualizada ActualizaCuota(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo,
                                const ReglaDeActualizacion& regla, PrecioConVencimientos vencimientos);

}  // namespace tizaro
