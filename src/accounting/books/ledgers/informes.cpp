/*
 * Prints reports whose content is set by a stored definition: which vouchers to take, which
 * accounts matter and whether to list or to sum. Informes asks for the definition and the period,
 * and Comprobantes gathers the matching vouchers with all their lines. Selection has two stages,
 * since the voucher header is tested while gathering and the account ranges are applied later by
 * the printing function. ImprimeResumen adds up by account, and ImprimeListado shows whole
 * vouchers with totals carried between sheets.
 */
#include "accounting/books/ledgers/informes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "accounting/books/libros.h"
#include "accounting/masters/campos.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/proveedores.h"
#include "ui/mensajes.h"
#include "ui/ventanas.h"
#include "util/rangos.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

struct RPAramTipo {
  int NInfo = 0;
  Fecha FInicial = 0;
  Fecha FFinal = 0;  // none selects no voucher
};

// The accounts of both ranges of a definition.
TRangoCol Cuentas(const RInfoTipo& informe) {
  TRangoCol cuentas(informe.CUENTAS_1);
  cuentas.SetRangoStr(informe.CUENTAS_2);
  return cuentas;
}

std::string Periodo(const RPAramTipo& p) {
  return "     Movimientos procesados desde el " + MFecha(p.FInicial) + " hasta " + MFecha(p.FFinal) + ".";
}

// The sums of each account: debits in one pass, credits in another.
void ImprimeResumen(const RInfoTipo& informe, const RPAramTipo& p,
                    const std::vector<std::pair<RCHTipo, std::vector<RCMovTipo>>>& comprobantes) {
  const TRangoCol cuentas = Cuentas(informe);
  // Being a map, it also gives the printed rows their order by legajo.
  std::map<int, std::pair<double, double>> sumas;  // debits and credits, both positive
  {
    const Ventana aviso = ShowMsg("Analizando movimientos ~~~");
    for (const auto& [cabecera, lineas] : comprobantes)
      for (const RCMovTipo& linea : lineas) {
        // Lines outside the ranges are dropped one by one, so a voucher may count on one side
        // alone and the two final totals need not agree.
        if (!cuentas.EnRango(linea.Legajo)) continue;
        // A new account starts with both sums at zero.
        auto& [debe, haber] = sumas[linea.Legajo];
        // The two sides are not netted: lines of 100 and -40 on one account give a debit row of
        // 100 and, in the second pass, a credit row of 40.
        if (linea.Importe > 0)
          debe += linea.Importe;
        else
          haber -= linea.Importe;
      }
  }
  Println(EOn + informe.TITULO + EOff + FormatStr("  --  %-30s  --  %s", RCMaster.Nombre, MFecha(GetFecha())));
  Raya(80);
  Println(Periodo(p));
  EntreRayas(80, {"Legajo  Código   Descripción                          Debe             Haber"_cp});
  double totalDebe = 0;
  double totalHaber = 0;
  for (const bool creditos : {false, true}) {
    for (const auto& [legajo, suma] : sumas) {
      const double importe = creditos ? suma.second : suma.first;
      // An account that moved on one side alone appears in that pass and is skipped in the other.
      if (isCero(importe)) continue;
      // An account missing from the chart prints with code 0, and its amount still enters the
      // totals.
      const auto cuenta = Cuenta.Busca(legajo);
      Println(FormatStr("%5d%10d  %-26s ", legajo, cuenta ? cuenta->CODIGO : 0,
                        cuenta ? cuenta->DESCRIPCION : "*** NO EXISTE ***") +
              (creditos ? Spc(18) : "") + Importe(importe, 17));
      (creditos ? totalHaber : totalDebe) += importe;
    }
  }
  Raya(80);
  // The label spans the 44 columns of the account data, 5 + 10 + 2 + 26 + 1, so the totals fall
  // under their amounts.
  Print(UsingS("TOTALES ... ", 44) + Importe(totalDebe, 17) + " " + Importe(totalHaber, 17) + FF);
}

// The vouchers that touch the accounts, with every line of each.
void ImprimeListado(const RInfoTipo& informe, const RPAramTipo& p,
                    const std::vector<std::pair<RCHTipo, std::vector<RCMovTipo>>>& comprobantes) {
  const TRangoCol cuentas = Cuentas(informe);
  double debe = 0;
  double haber = 0;
  // Shared by the heading, the footer and the end of the report. It reads the sums by reference,
  // so a page turn prints what has been added up to that moment.
  const auto totales = [&](std::string_view texto) {
    Raya(136);
    Println(UsingS(texto, 101) + Importe(debe, 17) + " " + Importe(haber, 17));
  };
  Listado listado({.lineas = 60,
                   .encabezado =
                       [&](int hoja) {
                         Println(PicaOn + CondOn + TOF12 +
                                 FormatStr("%-30s - %-30s  CUIT: %-15s - Desde el %s hasta el %s - Hoja : %2d",
                                           informe.TITULO, RCMaster.Nombre, RCMaster.Cuit, MFecha(p.FInicial),
                                           MFecha(p.FFinal), hoja));
                         Raya(136);
                         Println(
                             " Fecha    Proveedor                                   TC N.Comp."
                             "  Codigo      Descripción                     Debe             Haber"_cp);
                         totales("T R A N S P O R T E");
                       },
                   .pie = [&] { totales("T R A N S P O R T E"); }});
  for (const auto& [cabecera, lineas] : comprobantes) {
    // Stopping leaves the loop but not the function, so the vouchers already printed still get
    // their totals.
    if (ImpreParada()) break;
    // One line within the ranges brings in the whole voucher, and its other lines then count in
    // the totals too.
    if (std::ranges::none_of(lineas, [&](const RCMovTipo& linea) { return cuentas.EnRango(linea.Legajo); })) continue;
    // A voucher is not split between sheets.
    listado.HaceLugar(static_cast<int>(lineas.size()));
    std::string parte = Spc(5) + cabecera.Detalle;
    if (cabecera.Proveedor != 0) {
      const auto proveedor = Prove.Busca(cabecera.Proveedor);
      // A supplier that is not found shows an error text next to its number, and the voucher is
      // still listed.
      parte = FormatStr("%4d ", cabecera.Proveedor) + (proveedor ? proveedor->RSocial : std::string(kErrorEnProve));
    }
    std::string margen =
        MFecha(cabecera.Fecha) + " " + UsingS(Corta(parte, 40), 36) + MCpro2(cabecera.Tipo, cabecera.Numero) + " ";
    for (const RCMovTipo& linea : lineas) {
      const auto cuenta = Cuenta.Busca(linea.Legajo);
      // exchange puts date, supplier and voucher number on the first line and leaves 67 blanks for
      // the lines below it.
      std::string texto =
          std::exchange(margen, Spc(67)) +
          FormatStr("%8d %-25s ", cuenta ? cuenta->CODIGO : 0, cuenta ? cuenta->DESCRIPCION : "*** NO EXISTE ***");
      if (linea.Importe >= 0) {
        debe += linea.Importe;
        texto += Importe(linea.Importe, 16);
      } else {
        haber -= linea.Importe;
        texto += Spc(18) + Importe(std::fabs(linea.Importe), 16);
      }
      // Room for the whole voucher was made above, so its lines follow without asking for space
      // again.
      listado.Sigue(texto);
    }
  }
  // When no voucher qualified no sheet was begun, so neither totals nor a form feed are sent.
  if (!listado.Empezado()) return;
  totales("T O T A L E S");
  Print(FF);
}

// The vouchers of the period that the definition takes, in date order, each with its lines.
std::vector<std::pair<RCHTipo, std::vector<RCMovTipo>>> Comprobantes(const RInfoTipo& informe, const RPAramTipo& p) {
  std::vector<std::pair<RCHTipo, std::vector<RCMovTipo>>> comprobantes;
  for (const RCHTipo& cabecera : CH.Por(IdxCHFecha).Desde(p.FInicial)) {
    // The index is in date order, so the first later voucher ends the search; without an end date
    // that is the first one with a date.
    if (cabecera.Fecha > p.FFinal) break;
    // The header is tested first, so lines are read just for the vouchers that are kept.
    if (informe.Incluye(cabecera.Detalle, cabecera.Operacion))
      comprobantes.emplace_back(cabecera, CMov.Con(cabecera.Codigo).Lista());
  }
  return comprobantes;
}

}  // namespace

void Informes() {
  const Ventana ventana({7, 11, 74, 21}, " Informes ");
  for (;;) {
    // Declared inside the loop, so each report starts from an empty form.
    RPAramTipo p;
    Form form;
    // The description has to cope with a number that does not exist, for which it shows a blank
    // title, while the validation refuses it.
    form.Add<TInfo>({2, 2}, " Informe Número : "_cp, p.NInfo, 1, 9999)
        .Describe([](int numero) { return UsingS(Info.Busca(numero).value_or(RInfoTipo{}).TITULO, 30); })
        .Valida([](int numero) { return Info.Busca(numero).has_value(); });
    form.Add<FDate>({2, 4}, " Desde Fecha    : ", p.FInicial);
    form.Add<FDate>({2, 5}, " Hasta Fecha    : ", p.FFinal);
    // Checks the number once more for the form as a whole; the dereference of Info.Busca below
    // depends on it.
    if (!PideParametros(form, PieContable(8), [&] { return Info.Busca(p.NInfo).has_value(); })) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    const RInfoTipo informe = *Info.Busca(p.NInfo);
    // A definition with any other value in DET_RES prints nothing and returns to the form.
    if (informe.DET_RES == Info_Resumen)
      ImprimeResumen(informe, p, Comprobantes(informe, p));
    else if (informe.DET_RES == Info_Listado)
      ImprimeListado(informe, p, Comprobantes(informe, p));
  }
}

}  // namespace tizaro
