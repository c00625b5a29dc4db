// The treasury listings leave each detail line open, so that an account's and a day's totals go at the end of the
// last line of their group, and a day ends with a separator.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/impresion/corte.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"

namespace tizaro {

struct FormatoDeTotales {
  int ancho = 96;        // of the separators
  int anchoDelDia = 17;  // of the day's total
  bool porCuenta = false;
};

class TotalesAbiertos {
 public:
  TotalesAbiertos(Listado& listado, FormatoDeTotales formato) : listado_(listado), formato_(formato) {}

  // Before a row: closes the line before it with the totals of the groups that this row ends, and makes room on the
  // sheet. The detail that follows goes out with Print and stays open.
  void Pasa(int cuenta, Fecha dia);
  bool PrimeroDeCuenta() const { return cuenta_.Primero(); }
  bool PrimeroDelDia() const { return dia_.Primero(); }
  // Groups add amounts without their sign.
  void Suma(double importe);

  // After the last row, if there was any: the last totals, a solid rule and "Total General".
  void Cierra(int largoDelRotulo, int anchoDelTotal);
  double Total() const { return dia_.Total(); }
  // The same, then the period's sums of each account or supplier, signed, each with its name and the last one with the
  // total, on a new sheet if they do not fit on this one; a rule, and the end of the listing.
  void CierraConResumen(std::string_view titulo, const std::map<int, double>& sumas,
                        const std::function<std::string(int)>& nombre);

 private:
  void CierraLinea(const std::optional<double>& cuenta, const std::optional<double>& dia, std::string_view separador);

  Listado& listado_;
  FormatoDeTotales formato_;
  Corte<std::pair<int, Fecha>> cuenta_;
  Corte<Fecha> dia_;
};

// The period of entry that a listing was limited to, when it was: " Período de Ingreso      : Desde el 01/03/26."
std::optional<std::string> PeriodoDeIngreso(Fecha desde, Fecha hasta);

}  // namespace tizaro
