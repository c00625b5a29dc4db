// What one fee costs one student. Nothing here reads a table or a global: tarifario.h fetches the inputs.
//
// A student's billing code has a character for each of the fee's items: "P" charges it in full, a scholarship code
// charges it less the scholarship, "A" only names it, "D" is a fixed discount for paying on time and "E" one in
// percent. Any other leaves the item out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/fees/aranceles.h"
#include "util/texto.h"
#include "workstation/parametros.h"

namespace tizaro {

inline constexpr double kCuotaEntera = 100;  // as a percentage paid
inline constexpr int kVencimientos = 3;
inline constexpr int kFechaDeDebito = 4;  // its place in a VencimientoTipo
inline constexpr int kLargoDeConcepto = 25;
inline constexpr int kAnchoDeLinea = 10;  // of a line's amounts
inline constexpr int kAnchoDeTotal = 11;

using Arancel_Materia = Vector<double, 1, kItemsDeCuota>;

// The prices of a fee for one level.
struct Tarifa {
  Arancel_Materia Arancel;
  MateriasTipo Materia;
  VencimientoTipo Vencimiento;
};

struct LineaDeCuota {
  std::string Concepto;
  std::string Beca;  // the scholarship's description
  Cifra Imp100;      // the amount in the fee table, or the percentage of an "E" discount
  Cifra Importe;     // Monto as it is printed; both texts are empty for an item that is only named
  double Monto = 0;  // negative for a discount
  int Orden = 0;     // the item's place in the billing code; 0 for a line added afterwards
};

// All blank for a due date that the fee does not have.
struct TotalAlVencimiento {
  std::string SFecha = Spc(8);
  Cifra STotal{Spc(kAnchoDeTotal)};
  double RTotal = 0;
};

using LiqVecTipo = std::vector<LineaDeCuota>;
using TxVencTipo = Vector<TotalAlVencimiento, 1, kVencimientos>;

struct CuotaLiquidada {
  LiqVecTipo LiqVec;
  TxVencTipo TxVenc;

  // At the first due date: what the fee's charge is for.
  double Total() const { return TxVenc[1].RTotal; }
};

// The charge lines, each rounded on its own, and their sum with the surcharge of each due date.
CuotaLiquidada CalcLiqui(std::string_view codigo, const Tarifa& tarifa, const RBecaTipo& becas, double porcentaje,
                         int decimales);

// Adds the discounts for paying on time to what CalcLiqui gave for the same arguments. An "E" is taken off the leading
// lines, up to the first one of a later item; the fixed discounts are by then at the end of the list.
void CalcDescto(CuotaLiquidada& cuota, std::string_view codigo, const Tarifa& tarifa, double porcentaje, int decimales);

// Only a capital "D" or "E" counts.
bool TieneDescto(std::string_view codigo);

// Whether an added line also shows its amount in the "Importe 100%" column, as surcharges do.
enum class ConImp100 { No, Si };

// Adds a line for a surcharge, an adjustment or (negative) a discount, which changes only the first due date's total.
// That total's text then has the width of a line's.
void AgregaLinea(CuotaLiquidada& cuota, std::string_view concepto, double monto, int decimales,
                 ConImp100 conImp100 = ConImp100::No);

}  // namespace tizaro
