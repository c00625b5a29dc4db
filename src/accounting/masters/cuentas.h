// The chart of accounts. An account's code reads as class (1 digit), group (1) and three pairs of sub-levels.
#pragma once

#include "tables/accounting/cuentas.h"

namespace tizaro {

inline constexpr int kMaxLegajoDeCuenta = 9999;

// How deep a code lies in the chart: from 0 for a whole class (20000000) to 4 for one that does not end in 00.
int NivelDeCuenta(int codigo);

enum class ClaseDeCuenta { Ninguna, Activo, Pasivo, Ganancia, Perdida };
// By the first of the eight digits: 1 assets, 2 and 3 liabilities, 4 gains, 5 losses.
ClaseDeCuenta ClaseDe(int codigo);

void AbmCuenta();
void ListaCuenta();

}  // namespace tizaro
