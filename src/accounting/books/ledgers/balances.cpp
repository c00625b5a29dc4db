/*
 * Builds two reports from the ledger lines, in which a positive amount is a debit and a negative
 * one a credit. Each walks the lines in date order, adds them up by account in a TAcumCol and
 * prints the list that PorCodigo puts in chart order. SumaSaldos keeps opening balance, debits and
 * credits apart, while Resultados needs one signed total per account. The two entry points return
 * to the form after each report and end when the form is left or the printer is not available.
 */
#include "accounting/books/ledgers/balances.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "accounting/books/libros.h"
#include "accounting/masters/cuentas.h"
#include "ui/mensajes.h"
#include "ui/ventanas.h"
#include "util/fechas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

struct RParamTipo {
  Fecha FInicial = 0;
  Fecha FFinal = 0;  // none selects no line
};

// The form of both reports.
bool InParametros(RParamTipo& p) {
  p = {};
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha    : ", p.FInicial);
  form.Add<FDate>({2, 4}, " Hasta Fecha    : ", p.FFinal);
  return PideParametros(form, PieContable(8));
}

// One account of the report, as the chart names it.
struct TAcum {
  int Legajo = 0;
  int Codigo = 0;
  std::string Desc;
  double Saldo_Ini = 0;
  double Debe = 0;
  double Haber = 0;
  double Total = 0;  // signed, a debit being positive
};

// An account missing from the chart keeps code 0 and the placeholder name, so its amounts still
// show in the trial balance.
TAcum NuevaCuenta(int legajo) {
  TAcum acum{.Legajo = legajo, .Desc = "CUENTA DESCONOCIDA"};
  if (const auto cuenta = Cuenta.Busca(legajo)) {
    acum.Codigo = cuenta->CODIGO;
    acum.Desc = cuenta->DESCRIPCION;
    acum.Saldo_Ini = cuenta->SALDO_ANT;
  }
  return acum;
}

// The accounts with lines from `desde` up to `hasta`, by legajo.
class TAcumCol {
 public:
  // The chart is read once per account, when it first appears. The reference stays valid while
  // others are added, because a std::map does not move its elements.
  TAcum& Add(int legajo) {
    auto [item, nuevo] = items_.try_emplace(legajo);
    if (nuevo) item->second = NuevaCuenta(legajo);
    return item->second;
  }
  // In the order of the chart: by code, then by legajo.
  std::vector<TAcum> PorCodigo() const {
    std::vector<TAcum> lista;
    for (const auto& [legajo, acum] : items_) lista.push_back(acum);
    // The map already runs by legajo, and a stable sort keeps that order among equal codes.
    std::ranges::stable_sort(lista, {}, &TAcum::Codigo);
    return lista;
  }

 private:
  std::map<int, TAcum> items_;
};

// The lines of the chart's accounts dated from `desde` (none: from the first) up to `hasta` (none: no line).
Recorrido<RCMovTipo> LineasHasta(Fecha desde) { return CMov.Por(IdxCMovFecha).Desde(desde); }

std::string Titulo(std::string_view titulo) {
  return EOn + std::string(titulo) + EOff + FormatStr("  --  %-30s  --  %s", RCMaster.Nombre, MFecha(GetFecha()));
}

std::string Periodo(const RParamTipo& p) {
  return "     Movimientos procesados desde el " + MFecha(p.FInicial) + " hasta " + MFecha(p.FFinal) + ".";
}

// The trial balance.

TAcumCol SumaSaldos(const RParamTipo& p) {
  const Ventana aviso = ShowMsg("Analizando movimientos ~~~");
  TAcumCol acum;
  // The walk begins with the oldest line rather than at FInicial, because the lines before the
  // period belong to the opening balance.
  for (const RCMovTipo& linea : LineasHasta(0)) {
    // With no end date FFinal is 0, so the first dated line already ends the walk.
    if (linea.Fecha > p.FFinal) break;
    TAcum& cuenta = acum.Add(linea.Legajo);
    // An account with SALDO_ANT 100, a line of 50 before the period and lines of 30 and -20 inside
    // it ends with Saldo_Ini 150, Debe 30 and Haber 20, which prints as a balance of 160.
    if (linea.Fecha < p.FInicial)
      cuenta.Saldo_Ini += linea.Importe;
    else if (linea.Importe > 0)
      cuenta.Debe += linea.Importe;
    else
      cuenta.Haber -= linea.Importe;
  }
  // An opening balance belongs in the balance even when no line moved it.
  if (p.FFinal != 0)
    for (const RCuentaTipo& cuenta : Cuenta.Todos())
      if (cuenta.Imputable == 'S' && !isCero(cuenta.SALDO_ANT)) acum.Add(cuenta.LEGAJO);
  return acum;
}

void EncabezaSumasYSaldos(const RParamTipo& p) {
  Println(CondOff + PicaOn + Titulo("BALANCE DE SUMAS Y SALDOS"));
  Raya(80);
  Println(Periodo(p));
  Print(EliteOn + CondOn);
  EntreRayas(160, {"Legajo  Código   Descripción               Saldo Inicial          Debe          Haber          "
                   "Saldo        Activos        Pasivos       Perdidas      Ganacias"_cp});
}

void ImprimeSumasYSaldos(const RParamTipo& p, const std::vector<TAcum>& cuentas) {
  // The whole balance is one sheet, however long.
  Listado listado({.lineas = kSinSaltoDeHoja, .encabezado = [&](int) { EncabezaSumasYSaldos(p); }});
  // Lets the heading come out before the totals even when there is no account to list.
  listado.HaceLugar();
  std::array<double, 8> totales{};
  for (const TAcum& cuenta : cuentas) {
    // Rounded before it is stored, so the totals add up the same figures that the lines show.
    const double saldo = FRd(cuenta.Saldo_Ini + cuenta.Debe - cuenta.Haber, 2);
    // The first four columns are filled for any account; the class then repeats the balance in one
    // of the last four. A balance of 160 on an asset account goes into columns 3 and 4.
    std::array<double, 8> columnas = {cuenta.Saldo_Ini, cuenta.Debe, cuenta.Haber, saldo, 0, 0, 0, 0};
    switch (ClaseDe(cuenta.Codigo)) {
      case ClaseDeCuenta::Activo: columnas[4] = saldo; break;
      case ClaseDeCuenta::Pasivo: columnas[5] = saldo; break;
      case ClaseDeCuenta::Perdida: columnas[6] = saldo; break;
      case ClaseDeCuenta::Ganancia: columnas[7] = saldo; break;
      // Such an account counts in the Saldo column and in none of the class columns.
      case ClaseDeCuenta::Ninguna: break;
    }
    std::string linea = FormatStr("%4d%9d %-25s ", cuenta.Legajo, cuenta.Codigo, cuenta.Desc);
    for (size_t i = 0; i < columnas.size(); ++i) {
      linea += Importe0(columnas[i], 15);
      totales[i] += columnas[i];
    }
    // When the listing is cut short the totals are not printed, since they would cover part of the
    // accounts.
    if (!listado.Linea(linea)) return;
  }
  Raya(160);
  // The label is as wide as the account data, 4 + 9 + 1 + 25 + 1 = 40, and eight columns of 15
  // complete the 160.
  std::string linea = UsingS("TOTALES ... ", 40);
  for (const double total : totales) linea += Importe(total, 15);
  Print(linea + FF);
}

// The income statement.

Cifra Porcentaje(double parte, double total) { return StrReal(isCero(total) ? 0 : parte * 100 / total, 6, 2); }

void EncabezaResultados(const RParamTipo& p) {
  Println(CondOff + EliteOn + Titulo("ESTADO DE RESULTADOS"));
  Raya(96, "=");
  Println(Periodo(p));
  Raya(96);
  Println("XX1: Incidencia porcentual del importe sobre el total de Ganancias o Pérdidas"_cp);
  Println("XX2: Incidencia porcentual de los importes de Pérdidas sobre el total Ganancias"_cp);
  Raya(96, "=");
  Println("                                       |   G A N A N C I A S   |        P E R D I D A S        |");
  Println("Legajo  Código   Descripción           |-----------------------|-------------------------------|"_cp);
  Println("                                       |     Importe   |  XX1  |     Importe   |  XX1  |  XX2  |");
  Raya(96, "=");
}

// Takes its own copy of the list, because it removes accounts and adjusts totals.
void ImprimeResultados(const RParamTipo& p, std::vector<TAcum> cuentas) {
  std::erase_if(cuentas, [](const TAcum& cuenta) {
    const ClaseDeCuenta clase = ClaseDe(cuenta.Codigo);
    return clase != ClaseDeCuenta::Ganancia && clase != ClaseDeCuenta::Perdida;
  });
  double ganancias = 0;
  double perdidas = 0;
  // Both totals have to be known before the first line is printed, since the percentages divide by
  // them.
  for (TAcum& cuenta : cuentas) {
    // Clears rounding residue, so that a tiny negative remainder does not put the account among
    // the gains.
    if (isCero(cuenta.Total)) cuenta.Total = 0;
    (cuenta.Total < 0 ? ganancias : perdidas) += std::abs(cuenta.Total);
  }

  Listado listado({.lineas = 58, .encabezado = [&](int) { EncabezaResultados(p); }});
  listado.HaceLugar();
  for (const TAcum& cuenta : cuentas) {
    std::string linea = FormatStr("%4d%9d %-25s|", cuenta.Legajo, cuenta.Codigo, cuenta.Desc);
    // The sign picks the side, not the class: a loss account with a credit balance prints as a
    // gain. With gains of 1000 and losses of 500, a loss of 400 shows 80.00 under XX1 and 40.00
    // under XX2.
    if (cuenta.Total < 0)
      linea += Importe(-cuenta.Total, 15) + "|" + Porcentaje(-cuenta.Total, ganancias) + " |" + Spc(15) +
               "|       |       |";
    else
      linea += Spc(15) + "|       |" + Importe(cuenta.Total, 15) + "|" + Porcentaje(cuenta.Total, perdidas) + " |" +
               Porcentaje(cuenta.Total, ganancias) + " |";
    if (!listado.Linea(linea)) return;
  }
  Raya(96, "=");
  Println(UsingS("TOTALES ... ", 39) + "|" + Importe(ganancias, 15) + "|100.00 |" + Importe(perdidas, 15) +
          "|100.00 |" + Porcentaje(perdidas, ganancias) + " |");
  Raya(96);
  // A surplus prints under the gains and a deficit, without its sign, under the losses; both forms
  // fill 55 columns, 15 + 40 or 24 + 15 + 16.
  const double diferencia = isCero(ganancias - perdidas) ? 0 : ganancias - perdidas;
  Println(UsingS("DIFERENCIA ... ", 39) + "|" +
          (diferencia > 0 ? Importe(diferencia, 15) + Spc(40) : Spc(24) + Importe(-diferencia, 15) + Spc(16)) + "|");
  Raya(96, "=");
  Print(FF);
}

TAcumCol Resultados(const RParamTipo& p) {
  const Ventana aviso = ShowMsg("Analizando movimientos ~~~");
  TAcumCol acum;
  // Starts at the period itself: neither earlier lines nor the chart's opening balance enter the
  // result.
  for (const RCMovTipo& linea : LineasHasta(p.FInicial)) {
    if (linea.Fecha > p.FFinal) break;
    acum.Add(linea.Legajo).Total += linea.Importe;
  }
  return acum;
}

}  // namespace

void Sumas_y_Saldos() {
  const Ventana ventana({7, 11, 74, 21}, " Balance de Sumas y Saldos ");
  RParamTipo p;
  while (InParametros(p)) {
    // Lives for one round of the loop, so the printer is let go before the form opens again.
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeSumasYSaldos(p, SumaSaldos(p).PorCodigo());
  }
}

void EstadoResultados() {
  const Ventana ventana({7, 13, 74, 23}, " Estado de Resultados ");
  RParamTipo p;
  while (InParametros(p)) {
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeResultados(p, Resultados(p).PorCodigo());
  }
}

}  // namespace tizaro
