/*
 * Holds what the books share: the parameter loop, the account and supplier fields, the format of
 * amounts and the ledger with a running balance. A ledger is fed one Mueve per movement, in date
 * order, and ended with Cierra. It keeps its figures in a SaldoCorrido and leaves the sheets to a
 * Listado, while the caller's functions print the heading and the balance lines.
 */
#include "accounting/books/libros.h"

#include <cmath>
#include <optional>

#include "accounting/masters/campos.h"
#include "platform/pantalla.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/proveedores.h"
#include "util/numeros.h"
#include "workstation/config.h"

namespace tizaro {

bool PideParametros(Form& form, PieDeParametros pie, const std::function<bool()>& aceptable) {
  // This is the overload with two arguments, not a recursive call.
  while (PideParametros(form, pie)) {
    if (aceptable()) return true;
    Beep();
  }
  return false;
}

FInt& CampoDeCuenta(Form& form, Punto lugar, std::string_view titulo, int& legajo, int maximo,
                    std::function<bool(const RCuentaTipo&)> admite) {
  // An account that the field refuses shows no name, so that it does not look taken.
  auto admitida = [admite = std::move(admite)](int numero) -> std::optional<RCuentaTipo> {
    auto cuenta = Cuenta.Busca(numero);
    if (cuenta && admite && !admite(*cuenta)) return std::nullopt;
    return cuenta;
  };
  return form.Add<TCuenta>(lugar, titulo, legajo, 1, maximo)
      .Describe([admitida](int numero) { return UsingS(admitida(numero).value_or(RCuentaTipo{}).DESCRIPCION, 30); })
      .Valida([admitida](int numero) { return admitida(numero).has_value(); });
}

FInt& CampoDeProveedor(Form& form, Punto lugar, std::string_view titulo, int& numero) {
  return form.Add<TProve>(lugar, titulo, numero, 1, 9999)
      .Describe([](int proveedor) { return UsingS(Prove.Busca(proveedor).value_or(RProveTipo{}).RSocial, 30); })
      .Valida([](int proveedor) { return Prove.Busca(proveedor).has_value(); });
}

Cifra Importe(double importe, int largo) { return Using(importe, largo, RConfig.Decimales); }
Cifra Importe0(double importe, int largo) { return Using0(importe, largo, RConfig.Decimales); }

// An amount of -250 adds 250 to Haber and takes 250 from Saldo.
void SaldoCorrido::Suma(double importe) {
  if (importe >= 0)
    Debe += importe;
  else
    Haber -= importe;
  Saldo += importe;
}

// Suma has to run first, because the balance printed is the one already held.
std::string SaldoCorrido::Columnas(double importe) const {
  const Cifra monto = Importe(std::fabs(importe), 12);
  const Cifra nada(Spc(0));
  return FormatStr(" %15s  %15s  %15s", importe >= 0 ? monto : nada, importe >= 0 ? nada : monto, Importe(Saldo, 15));
}

// The heading is taken from formato_ and not from the parameter, which has been moved from by
// then.
LibroMayor::LibroMayor(Formato formato, double saldoInicial, Fecha desde)
    : formato_(std::move(formato)),
      saldo_{.Saldo = saldoInicial},
      desde_(desde),
      listado_({.lineas = 60, .encabezado = formato_.encabezado}) {}

void LibroMayor::Mueve(Fecha fecha, double importe, const std::function<std::string()>& detalle) {
  if (desde_ == 0) desde_ = fecha;
  ultima_ = fecha;
  if (fecha < desde_) {
    saldo_.Saldo += importe;
    return;
  }
  // Read before HaceLugar, which begins the first sheet. The opening balance then goes below the
  // heading and before Suma, so it does not include this movement.
  const bool primera = !listado_.Empezado();
  listado_.HaceLugar();
  if (primera) formato_.saldoAl(desde_, saldo_.Saldo);
  saldo_.Suma(importe);
  listado_.Sigue(detalle() + saldo_.Columnas(importe));
}

void LibroMayor::Cierra(Fecha hasta) {
  Raya(formato_.ancho);
  // These totals cover the period alone, as earlier movements changed only the balance.
  Println(" T O T A L  " + Spc(formato_.antesDelDebe) + Importe(saldo_.Debe, 15) + "  " + Importe(saldo_.Haber, 15));
  Raya(formato_.ancho);
  formato_.saldoAl(hasta != 0 ? hasta : ultima_, saldo_.Saldo);
  Print(FF);
}

std::string ParteDe(const RCHTipo& cabecera) {
  if (cabecera.Proveedor == 0) return cabecera.Detalle;
  const auto proveedor = Prove.Busca(cabecera.Proveedor);
  return proveedor ? proveedor->RSocial : std::string(kErrorEnProve);
}

}  // namespace tizaro
