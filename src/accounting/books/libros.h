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

// A ledger with a running balance. A movement dated before the start moves only the balance carried in, which is
// printed once, dated with the start, above the first line of the period; an empty start is the first movement's date.
class LibroMayor {
 public:
  struct Formato {
    int ancho = 0;         // of the rules
    int antesDelDebe = 0;  // blanks between " T O T A L  " and the debits
    std::function<void(int hoja)> encabezado;
    std::function<void(Fecha fecha, double saldo)> saldoAl;
  };
  LibroMayor(Formato formato, double saldoInicial, Fecha desde);

  // `detalle` is what the line shows before its amounts.
  void Mueve(Fecha fecha, double importe, const std::function<std::string()>& detalle);
  // The totals, and the balance at `hasta` or, without it, at the last movement.
  void Cierra(Fecha hasta);
  bool Empezado() const { return listado_.Empezado(); }

 private:
  Formato formato_;
  SaldoCorrido saldo_;
  Fecha desde_;
  Fecha ultima_ = 0;
  Listado listado_;
};

// Whom a voucher concerns: its supplier's legal name, or its own detail when it has no supplier.
inline constexpr std::string_view kErrorEnProve = "*** E R R O R   en Prove ***";
std::string ParteDe(const RCHTipo& cabecera);

}  // namespace tizaro
