// The payables due of a voucher: when its total is to be paid, in up to ten instalments.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "accounting/vouchers/comprobante.h"

namespace tizaro {

inline constexpr int kMaxVencimientos = 10;

// The due dates as typed for one voucher.
struct TDVtosRec {
  std::string Dias = "0";  // "30,60,90": days after the voucher's date
  std::array<TVtoRec, kMaxVencimientos> Vtos{};
  int Cantidad = 0;  // the numbers in Dias
};

// The total in equal parts, one for each number of days, the last taking what rounding leaves. Each date is so many
// calendar days after `base`; one that falls on a weekend moves to Monday.
std::vector<TVtoRec> ReparteVencimientos(double total, Fecha base, std::span<const int> dias);

// What is stored: the rows of the days typed, and any row below them that was given a date by hand. An empty days
// list stores nothing.
std::vector<TVtoRec> VencimientosAGrabar(const TDVtosRec& vtos);

// Asks the due dates of a voucher of this total and date. False after ESC.
bool EditVtos(TDVtosRec& vtos, double total, Fecha fecha);

// Shows the stored due dates of a voucher until ESC.
void MuestraVtos(int codigo);

}  // namespace tizaro
