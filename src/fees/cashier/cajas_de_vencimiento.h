// What the screens that record a payment without a receipt share: the boxes of the due dates from which the user
// picks the one the fee was paid at, and the breakdown of the charge.
#pragma once

#include <optional>
#include <string>

#include "fees/calc/calculo.h"

namespace tizaro {

inline constexpr int kCajaDeAtraso = 4;  // the box after the three due dates: a late payment, adjusted by hand

// The four frames, in rows 13 to 16 of the window.
void Cajitas();

// Shows each due date's total in its box and lets the user move among those that have one with Right and Left (and to
// the fourth box, when it is offered). The box chosen with Enter; nothing after ESC, or when no box has a total.
std::optional<int> EligeVencimiento(const CuotaLiquidada& liquidada, bool conCajaDeAtraso);

// Writes at most ten charge lines of a breakdown window from its third row, and answers the row after the last one.
int MuestraLineas(const LiqVecTipo& lineas);

// A code's name and the fee, filled out so that what follows lines up.
std::string ConCuota(int codigo, Cuota cuota);

}  // namespace tizaro
