// The rating of how punctually each student of a range of grades paid a run of fees: from 11 for a fee paid more than
// ten days before its due date down to 1 for one paid four months late or more, and each student's average.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "fees/reports/pago_de_cuota.h"
#include "util/fechas.h"

namespace tizaro {

// A fee's cut dates from the latest to the earliest: its first due date plus 120, 90, 60, 30, 20, 10, 5 and 1 days,
// the due date itself and 10 days before it, each moved past a weekend. Cut k is Cortes[k - 1].
using Cortes = std::array<Fecha, 10>;

// None for a fee without a due date.
std::optional<Cortes> CortesDe(Fecha vencimiento);

// 11 before the last cut, 10 from it to the due date, 9 on the due date, then a point lost evenly over each of the
// intervals that follow, down to 1 from the first cut on.
double GetPuntaje(const Cortes& cortes, Fecha pago);

// What a fee scores in that state: the date of its payment in full, 10 when nothing was charged, or the scores of the
// payments in part weighted by their amounts; 0 while it is owed. None when the fee has no place in the average: not
// charged, postponed, or rated by dates that it lacks.
std::optional<double> Puntaje(TipoPago pago, std::span<const RCCTipo> movimientos, const std::optional<Cortes>& cortes);

void CalificaPagos();

}  // namespace tizaro
