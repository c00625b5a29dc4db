// What the accounting, treasury and cash books have in common: their parameter forms, the account field, the running
// balance and the party that a voucher names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tables/accounting/comprobantes.h"
#include "ui/forms/form.h"
#include "ui/impresion/listado.h"

namespace tizaro {

// The key help of each family of forms: "~F2~:Comienza Listado" and "~ESC~:Sale" a fixed distance apart.
constexpr PieDeParametros PieContable(int fila) { return {.x = 12, .y = fila, .separacion = 9}; }
constexpr PieDeParametros PieDeTesoreria(int fila) { return {.x = 14, .y = fila, .separacion = 14}; }
constexpr PieDeParametros PieDeCaja(int fila) { return {.x = 15, .y = fila, .separacion = 13}; }

// Runs the form until F2 finds what was typed acceptable (true) or the user leaves with ESC. F2 on anything else
// beeps and goes back to the form.
bool PideParametros(Form& form, PieDeParametros pie, const std::function<bool()>& aceptable);

// The number of an account of the chart, which the form refuses unless it exists and `admite` takes it. Its
// description follows the field.
FInt& CampoDeCuenta(Form& form, Punto lugar, std::string_view titulo, int& legajo, int maximo,
                    std::function<bool(const struct RCuentaTipo&)> admite = nullptr);
// The same for a supplier, followed by its legal name.
FInt& CampoDeProveedor(Form& form, Punto lugar, std::string_view titulo, int& numero);

// Amounts in the configured decimals.
Cifra Importe(double importe, int largo);
Cifra Importe0(double importe, int largo);

// A balance carried from line to line, with the debits and the credits that moved it, both counted as positive.
struct SaldoCorrido {
  double Saldo = 0;
  double Debe = 0;
  double Haber = 0;

  // A zero amount is a debit.
  void Suma(double importe);
  // " %15s  %15s  %15s": the amount in the column of its side, and the balance after it.
  std::string Columnas(double importe) const;
};

// Whom a voucher concerns: its supplier's legal name, or its own detail when it has no supplier.
inline constexpr std::string_view kErrorEnProve = "*** E R R O R   en Prove ***";
std::string ParteDe(const RCHTipo& cabecera);

}  // namespace tizaro
