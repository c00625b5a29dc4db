// What the screens that record a payment without a receipt share: the boxes of the due dates from which the user
// picks the one the fee was paid at, and the breakdown of the charge.
#pragma once

#include <optional>
#include <string>

#include "fees/calc/calculo.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "workstation/parametros.h"

namespace tizaro {

inline constexpr int kCajaDeAtraso = 4;  // the box after the three due dates: a late payment, adjusted by hand

// The four frames, in rows 13 to 16 of the window.
void Cajitas();

// Shows each due date's total in its box and lets the user move among those that have one with Right and Left (and to
// the fourth box, when it is offered). The box chosen with Enter; nothing after ESC, or when no box has a total, which
// is refused as a payment of nothing.
std::optional<int> EligeVencimiento(const CuotaLiquidada& liquidada, bool conCajaDeAtraso);

// Why a payment of nothing is refused: a fee priced at nothing, whose value should be looked at.
void AvisaImporteCero();

// Writes at most ten charge lines of a breakdown window from its third row, and answers the row after the last one.
int MuestraLineas(const LiqVecTipo& lineas);

inline constexpr int kFilaDeTeclasDePago = 18;

// The key line under the boxes while the payment's form is edited.
void TeclasDeLaFormaDePago();
// Asks for the student once the form is filled; with one taken, the key line no longer speaks of F6.
std::optional<TAlumno> PideAlumnoDelPago(PedidoDeAlumno& pedido);

// A code's name and the fee, filled out so that what follows lines up.
std::string ConCuota(const RCodigoTipo& nombres, int codigo, Cuota cuota);

}  // namespace tizaro
