/*
 * Keeps running totals by account and day for listings whose last line stays open, and prints each
 * total at the end of its group. Pasa closes the previous line before a row, Suma adds the row,
 * and Cierra or CierraConResumen ends the listing. Both groups share the Listado, which counts the
 * lines of the sheet.
 */
#include "accounting/books/treasury/totales_abiertos.h"

#include <cmath>

#include "accounting/books/libros.h"

namespace tizaro {
namespace {

void ImprimeResumen(Listado& listado, std::string_view titulo, const std::map<int, double>& sumas,
                    const std::function<std::string(int)>& nombre, double total) {
  // Two more than the sums: the title and the blank line under it.
  listado.HaceLugar(static_cast<int>(sumas.size()) + 2);
  listado.Sigue(titulo);
  listado.Sigue();
  for (auto suma = sumas.begin(); suma != sumas.end(); ++suma) {
    std::string linea =
        FormatStr("%9d", suma->first) + Spc(12) + UsingS(nombre(suma->first), 41) + Importe(suma->second, 17);
    if (std::next(suma) == sumas.end()) linea += Importe(total, 17);
    listado.Sigue(linea);
  }
}

}  // namespace

void TotalesAbiertos::Pasa(int cuenta, Fecha dia) {
  // The day is part of the key, so an account's group also ends when the day changes and the
  // account stays the same.
  const std::optional<double> deLaCuenta = cuenta_.Pasa({cuenta, dia});
  const std::optional<double> delDia = dia_.Pasa(dia);
  // Tested before HaceLugar, which may begin the first sheet: at the first row there is no open
  // line to close.
  if (listado_.Empezado()) CierraLinea(deLaCuenta, delDia, "- ");
  listado_.HaceLugar();
}

void TotalesAbiertos::Suma(double importe) {
  cuenta_ += std::fabs(importe);
  dia_ += std::fabs(importe);
}

void TotalesAbiertos::CierraLinea(const std::optional<double>& cuenta, const std::optional<double>& dia,
                                  std::string_view separador) {
  // The blanks never come before a day's total, since a day that ends also ends its account.
  if (formato_.porCuenta) Print(cuenta ? std::string(Importe(*cuenta, 17)) : Spc(15));
  if (!dia) {
    listado_.Sigue();
    return;
  }
  listado_.Sigue(Importe(*dia, formato_.anchoDelDia));
  listado_.Sigue(Cadena(formato_.ancho, separador));
}

void TotalesAbiertos::Cierra(int largoDelRotulo, int anchoDelTotal) {
  const std::optional<double> deLaCuenta = cuenta_.Cierra();
  CierraLinea(deLaCuenta, dia_.Cierra(), "-");
  listado_.Sigue(UsingS("Total General", largoDelRotulo) + Importe(Total(), anchoDelTotal));
}

void TotalesAbiertos::CierraConResumen(std::string_view titulo, const std::map<int, double>& sumas,
                                       const std::function<std::string(int)>& nombre) {
  Cierra(76, 20);
  listado_.Sigue(Cadena(formato_.ancho, '-'));
  ImprimeResumen(listado_, titulo, sumas, nombre, Total());
  Print(Cadena(formato_.ancho, '-') + FF);
}

std::optional<std::string> PeriodoDeIngreso(Fecha desde, Fecha hasta) {
  if (desde == 0 && hasta == 0) return std::nullopt;
  const std::string periodo = desde == 0   ? "Hasta el " + MFecha(hasta) + "."
                              : hasta == 0 ? "Desde el " + MFecha(desde) + "."
                                           : MFecha(desde) + " al " + MFecha(hasta) + ".";
  return " Período de Ingreso      : "_cp + periodo;
}

}  // namespace tizaro
