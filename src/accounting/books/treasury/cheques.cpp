/*
 * Asks for parameters and prints five treasury listings, going back to the form after each
 * printing. A parameter struct local to each public function is filled by the form and read by the
 * printing. Four listings read a table in date order and pass each row through TotalesAbiertos:
 * first Pasa, then Print of the detail, then Suma, because Pasa closes the line that the previous
 * row left open. The chequebook listing gathers and sorts its rows first and keeps no totals. When
 * a lookup fails, an error text or a substitute is printed and the row still goes out.
 */
#include "accounting/books/treasury/cheques.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "accounting/books/libros.h"
#include "accounting/books/treasury/totales_abiertos.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/proveedores.h"
#include "tables/accounting/valores.h"
#include "ui/ventanas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr std::string_view kError = "*** E R R O R ***";

struct Periodos {
  // This pair bounds the reading of the tables directly, without EnPeriodo, so a 0 in HFecha does
  // not leave the end open as it does in the second pair.
  Fecha DFecha = 0;  // of accreditation, or of the movements
  Fecha HFecha = 0;
  Fecha DFechaMov = 0;  // of issue or of entry; 0 leaves that end open
  Fecha HFechaMov = 0;
  bool Entregados = false;
};

// Both ends are inclusive and each is tested on its own: with desde 0 and hasta set, whatever is
// dated up to and including hasta passes; with both 0, every date does.
bool EnPeriodo(Fecha fecha, Fecha desde, Fecha hasta) {
  return (desde == 0 || fecha >= desde) && (hasta == 0 || fecha <= hasta);
}

// The forms that ask for a period of accreditation and another of entry.
bool PideDosPeriodos(Periodos& p, std::string_view segundo, int filaDelPie, bool conEntregados) {
  // The caller keeps p from one round to the next, so it is cleared here for the form to open
  // blank.
  p = {};
  char entregados = ' ';
  Form form;
  WriteStr({2, 2}, " Período de Acreditación:"_cp);
  WriteStr({2, 6}, segundo);
  form.Add<FDate>({2, 3}, "   Desde Fecha   : ", p.DFecha);
  form.Add<FDate>({2, 4}, "   Desde Hasta   : ", p.HFecha);
  form.Add<FDate>({2, 7}, "   Desde Fecha   : ", p.DFechaMov);
  form.Add<FDate>({2, 8}, "   Desde Hasta   : ", p.HFechaMov);
  if (conEntregados) form.Add<TCheck>({3, 10}, " Incluye valores entregados", entregados);
  if (!PideParametros(form, PieDeTesoreria(filaDelPie))) return false;
  // The dates go straight into p, but the check box works on a char, which becomes the flag once
  // the form is accepted.
  p.Entregados = isCheck(entregados);
  return true;
}

// Leaves the second pair of dates at 0; the two listings that use this form do not read it.
bool PidePeriodo(Periodos& p) {
  p = {};
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha   : ", p.DFecha);
  form.Add<FDate>({2, 4}, " Desde Hasta   : ", p.HFecha);
  return PideParametros(form, PieDeTesoreria(8));
}

// The width given to the name depends on the sheet: callers pass 32 for listings of 96 columns and
// 52 for the one of 132.
std::string Titulo(std::string_view titulo, int ancho, int hoja) {
  return std::string(titulo) + UsingS(RMaster.Nombre, ancho) + "--  " + MFecha(GetFecha()) +
         "  --  Hoja: " + StrL(hoja, 2);
}

// To whom a cheque went, or what a voucher was, as the treasury listings name it.
std::string DestinoDe(const std::optional<RCHTipo>& cabecera, bool conErrorDeProveedor) {
  // The cases go from worst to best known: no header gives the error text, a header without
  // supplier gives its own Detalle, and a supplier on file gives its RSocial. A supplier number
  // without a record is settled by the flag: an error text when true, the header's Detalle when
  // false.
  if (!cabecera) return std::string(kError);
  if (cabecera->Proveedor == 0) return cabecera->Detalle;
  if (const auto proveedor = Prove.Busca(cabecera->Proveedor)) return proveedor->RSocial;
  return conErrorDeProveedor ? std::string(kErrorEnProve) : cabecera->Detalle;
}

std::string NombreDeCuenta(int legajo) {
  const auto cuenta = Cuenta.Busca(legajo);
  return cuenta ? cuenta->DESCRIPCION : std::string(kError);
}

const std::string kTitulosPorCuenta =
    "Fecha Cta.Chra.Cheque  Detalle                        Importe      Total x Cuenta    Total x Dia";

// Under a listing's title: the period of accreditation, and the period of entry when one was given.
void ImprimePeriodos(const Periodos& p, const std::optional<std::string>& ingreso, Listado& listado) {
  Println(" Período de Acreditación : "_cp + MFecha(p.DFecha) + " al " + MFecha(p.HFecha) + ".");
  if (ingreso) {
    Println(*ingreso);
    // This line is on the sheet only when there is a period of entry, so it is counted here and
    // not in the fixed size of the heading.
    listado.Cuenta();
  }
}

// The cheques issued that fall due in the period.

void ImprimeDiferidos(const Periodos& p) {
  // Worked out once, since the heading is printed again on each sheet. It is empty when both dates
  // are 0.
  const std::optional<std::string> ingreso = PeriodoDeIngreso(p.DFechaMov, p.HFechaMov);
  // The heading uses listado, the very object being built, so it must not run until the
  // constructor is done; it is first needed when a row asks for room.
  Listado listado({.lineas = 60, .encabezado = [&](int hoja) {
                     Println(EliteOn + CondOff + Titulo("CHEQUES DIFERIDOS --  ", 32, hoja));
                     Raya(96);
                     ImprimePeriodos(p, ingreso, listado);
                     EntreRayas(96, {kTitulosPorCuenta});
                   }});
  TotalesAbiertos totales(listado, {.porCuenta = true});
  std::map<int, double> porCuenta;
  for (const RCMovTipo& linea : CMov.Por(IdxCMovChDif).Desde(p.DFecha)) {
    // Stopping at the first later date relies on the index giving the rows in order of
    // accreditation.
    if (linea.Acreditacion > p.HFecha || ImpreParada()) break;
    // Rows are dropped before Pasa, so a skipped one neither ends a group nor starts a sheet.
    if (linea.Tipo != RCMaster.Bco_Cheque || !EnPeriodo(linea.Fecha, p.DFechaMov, p.HFechaMov)) continue;
    // Must come before the Print below: it closes the previous line and sets what PrimeroDelDia
    // and PrimeroDeCuenta answer for this row.
    totales.Pasa(linea.Legajo, linea.Acreditacion);
    // A cheque issued is a credit of its account; the summary shows what went out of each.
    porCuenta[linea.Legajo] -= linea.Importe;
    // Day and account appear on the first row of their group, and blanks of the same width keep
    // the columns after that. The columns add up to 5 + 4 + 4 + 10 + 24 + 15 = 62; the two totals
    // of 17 that may follow bring the line to 96, the width of the rules.
    Print((totales.PrimeroDelDia() ? MFecha(linea.Acreditacion).substr(0, 5) : Spc(5)) +
          (totales.PrimeroDeCuenta() ? StrL(linea.Legajo, 4) : Spc(4)) +
          (linea.Banco_Cheq != 0 ? StrL(linea.Banco_Cheq, 3) + " " : Spc(4)) +
          (linea.Cheque != 0 ? " " + StrL(linea.Cheque, 8) + " " : Spc(10)) +
          UsingS(DestinoDe(CH.Busca(linea.Codigo), true), 24) + Importe(std::fabs(linea.Importe), 15));
    // Added after Pasa, or the amount would fall into the group that has just been closed.
    totales.Suma(linea.Importe);
  }
  // Without a matching row no sheet was begun, so neither totals nor a form feed go out.
  if (!listado.Empezado()) return;
  totales.CierraConResumen("Totales del Período: "_cp, porCuenta, NombreDeCuenta);
}

// The cheques of one account, by chequebook.

struct RParamChequera {
  int Legajo = 0;
  // Both ends are included. Left at 0 and 0, the range takes just the cheques whose Banco_Cheq is
  // 0.
  int DCheq = 0;
  int HCheq = 0;
};

void ImprimeChequera(const RParamChequera& p, const RCuentaTipo& cuenta) {
  std::vector<RCMovTipo> cheques;
  for (const RCMovTipo& linea : CMov.Por(IdxCMovLeg).Con(p.Legajo)) {
    if (ImpreParada()) break;
    if (linea.Tipo == RCMaster.Bco_Cheque && linea.Banco_Cheq >= p.DCheq && linea.Banco_Cheq <= p.HCheq)
      cheques.push_back(linea);
  }
  // The index used above selects by account, so the order by chequebook and number is made here.
  // The projection takes its argument by reference because std::tie keeps references to the
  // fields; a copy would leave them dangling. Cheques with equal keys stay in the order they were
  // read.
  std::ranges::stable_sort(cheques, {}, [](const RCMovTipo& c) { return std::tie(c.Banco_Cheq, c.Cheque); });

  Listado listado(
      {.lineas = 60, .encabezado = [&](int hoja) {
         Println(EliteOn + CondOff + "LISTADO DE CHEQUERAS -  " + UsingS(RMaster.Nombre, 40) + "-  " +
                 MFecha(GetFecha()) + "  -  Hoja: " + StrL(hoja, 2));
         Raya(96);
         Println(FormatStr("Cuenta: %-30s | Desde chequera Nro.: %d hasta chequera Nro.: %d.", cuenta.DESCRIPCION,
                           p.DCheq, p.HCheq));
         EntreRayas(96,
                    {" Emitido  Acreditado  Cheque   Descripcion                         Importe      Observaciones"});
       }});
  // Empty rather than 0, so that the first cheque prints a chequebook heading even when its
  // Banco_Cheq is 0.
  std::optional<int> chequera;
  for (const RCMovTipo& cheque : cheques) {
    if (ImpreParada()) break;
    listado.HaceLugar();
    if (chequera != cheque.Banco_Cheq) {
      listado.HaceLugar(3);  // a chequebook does not begin in the last lines of a sheet
      Print(LF + EOn + SbOn + "CHEQUERA Nro.: " + StrL(cheque.Banco_Cheq) + EOff + SbOff);
      Println();
      Println();
      // Print and Println go past the listing's own count: the leading LF and the two Println make
      // the three lines added here.
      listado.Cuenta(3);
      chequera = cheque.Banco_Cheq;
    }
    listado.Sigue(" " + MFecha(cheque.Fecha) + "  " + MFecha(cheque.Acreditacion) + "  " + StrL(cheque.Cheque, 8) +
                  "  " + UsingS(DestinoDe(CH.Busca(cheque.Codigo), false), 32) +
                  Importe(std::fabs(cheque.Importe), 13) + "  . . . . . . . . .");
  }
  Print(FF);
}

// The deposits.

bool EsDeposito(int concepto) {
  if (concepto < 1 || concepto > 999) return false;
  const auto cbcodi = BCodi.Busca(concepto);
  // A concept that is not on file counts as a deposit, so its movements stay in the listing.
  // Numbers outside 1 to 999 were already refused above.
  return !cbcodi || cbcodi->ChDep == CD_Deposito;
}

void ImprimeDepositos(const Periodos& p) {
  Listado listado({.lineas = 60, .encabezado = [&](int hoja) {
                     Println(EliteOn + CondOff + Titulo("LISRTADO DE DEPOSITOS --  ", 32, hoja));
                     Raya(96);
                     Println(" Desde el " + MFecha(p.DFecha) + " hasta el " + MFecha(p.HFecha) + ".");
                     EntreRayas(96, {kTitulosPorCuenta});
                   }});
  TotalesAbiertos totales(listado, {.porCuenta = true});
  std::map<int, double> porCuenta;
  // Deposits are chosen and grouped by the date of the movement, not by that of accreditation as
  // the issued cheques are.
  for (const RCMovTipo& linea : CMov.Por(IdxCMovFecha).Desde(p.DFecha)) {
    if (linea.Fecha > p.HFecha || ImpreParada()) break;
    if (!EsDeposito(linea.Tipo)) continue;
    totales.Pasa(linea.Legajo, linea.Fecha);
    // The summary keeps the sign while the groups do not: 100 and -30 on one account show 130 in
    // its total for the day, but 70 here.
    porCuenta[linea.Legajo] += linea.Importe;
    const auto cabecera = CH.Busca(linea.Codigo);
    Print((totales.PrimeroDelDia() ? MFecha(linea.Fecha).substr(0, 5) : Spc(5)) +
          (totales.PrimeroDeCuenta() ? StrL(linea.Legajo, 4) : Spc(4)) + "  " +
          UsingS(cabecera ? cabecera->Detalle : std::string(kError), 36) + Importe(std::fabs(linea.Importe), 15));
    totales.Suma(linea.Importe);
  }
  if (!listado.Empezado()) return;
  totales.CierraConResumen("Totales del Período: "_cp, porCuenta, NombreDeCuenta);
}

// The values in portfolio.

void ImprimeCartera(const Periodos& p) {
  const std::optional<std::string> ingreso = PeriodoDeIngreso(p.DFechaMov, p.HFechaMov);
  Listado listado(
      {.lineas = 60, .encabezado = [&](int hoja) {
         Println(PicaOn + CondOn + Titulo("VALORES EN CARTERA --  ", 52, hoja));
         Raya(132);
         ImprimePeriodos(p, ingreso, listado);
         if (p.Entregados) {
           Println(" Incluye valores entregados.");
           listado.Cuenta();
         }
         EntreRayas(132,
                    {"F.Acred.  Banco                              Cheque             Detalle                         "
                     "        Importe       Total x Dia"});
       }});
  // There are no totals by account here, which is why Pasa gets a constant 0. A row takes 8 + 2 +
  // 32 + 22 + 32 + 16 = 112 columns and the day's total 18 more, ending at 130, where the 110 + 20
  // of the general total also ends.
  TotalesAbiertos totales(listado, {.ancho = 132, .anchoDelDia = 18});
  for (const RValorTipo& valor : Valor.Por(IdxValorAcred).Desde(p.DFecha)) {
    if (valor.Acreditacion > p.HFecha || ImpreParada()) break;
    // A Salida_Codigo other than 0 marks a value already delivered, which is listed only on
    // request. The second period is compared with the date of entry.
    if ((valor.Salida_Codigo != 0 && !p.Entregados) || !EnPeriodo(valor.Entrada_Fecha, p.DFechaMov, p.HFechaMov))
      continue;
    totales.Pasa(0, valor.Acreditacion);
    const auto banco = Banco.Busca(valor.NBanco());
    Print(UsingS(totales.PrimeroDelDia() ? MFecha(valor.Acreditacion) : "", 8) + "  " +
          UsingS(banco ? banco->NOMBRE : "DESCONOCIDO", 32) +
          (valor.NCheq() != 0 ? "  " + valor.NumeroStr() + "  " : Spc(22)) + UsingS(valor.Entrada_Detalle, 32) +
          Importe(std::fabs(valor.Importe), 16));
    totales.Suma(valor.Importe);
  }
  if (!listado.Empezado()) return;
  totales.Cierra(110, 20);
  // This listing has no summary, so the closing rule and the form feed that CierraConResumen would
  // print are sent from here.
  Print(Cadena(132, '-') + FF);
}

// The payables due.

void ImprimeVencimientos(const Periodos& p) {
  Listado listado(
      {.lineas = 60, .encabezado = [&](int hoja) {
         Println(EliteOn + CondOff + Titulo("VENCIMIENTOS EN CTA.CTE. --  ", 32, hoja));
         Raya(96);
         Println(" Desde el " + MFecha(p.DFecha) + " hasta el " + MFecha(p.HFecha) + ".");
         EntreRayas(
             96, {"Fecha  Comprobante                Proveedor                            Importe       Total x Dia"});
       }});
  TotalesAbiertos totales(listado, {});
  std::map<int, double> porProveedor;
  // The state and both dates are given to the index, so the loop needs no date test of its own.
  for (const RCDVtoTipo& vencimiento : CDVto.Por(IdxCDVtoEst).Entre(static_cast<int>(ev_Impago), p.DFecha, p.HFecha)) {
    if (ImpreParada()) break;
    totales.Pasa(0, vencimiento.Fecha);
    // A due date whose voucher is not found gets a blank header with the error text as Detalle, so
    // its amount still enters the totals.
    const RCHTipo cabecera = CH.Busca(vencimiento.Codigo).value_or(RCHTipo{.Detalle = std::string(kError)});
    porProveedor[cabecera.Proveedor] += vencimiento.Importe;
    Print((totales.PrimeroDelDia() ? MFecha(vencimiento.Fecha).substr(0, 5) : Spc(5)) + " " +
          MCpro2(cabecera.Tipo, cabecera.Numero) + (cabecera.Proveedor != 0 ? StrL(cabecera.Proveedor, 5) : Spc(5)) +
          " " + UsingS(DestinoDe(cabecera, true), 31) + Importe(std::fabs(vencimiento.Importe), 15));
    totales.Suma(vencimiento.Importe);
  }
  if (!listado.Empezado()) return;
  totales.CierraConResumen("Totales x Proveedor del Período: "_cp, porProveedor, [](int proveedor) {
    const auto encontrado = Prove.Busca(proveedor);
    return encontrado ? encontrado->RSocial : std::string(kError);
  });
}

// Each listing opens its form again after printing, until ESC.
void Repite(Rect lugar, std::string_view titulo, const std::function<bool()>& pide,
            const std::function<void()>& imprime) {
  const Ventana ventana(lugar, titulo);
  while (pide()) {
    // Obtained anew on each round and held until imprime returns. If there is none, the listing is
    // left altogether instead of going back to the form.
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    imprime();
  }
}

}  // namespace

void ChequesDiferidos() {
  Periodos p;
  Repite(
      {4, 10, 77, 23}, " Cheques Diferidos ",
      [&] { return PideDosPeriodos(p, " Período de Emisión     :"_cp, 11, false); }, [&] { ImprimeDiferidos(p); });
}

void ListadoChequera() {
  RParamChequera p;
  const auto pide = [&] {
    p = {};
    Form form;
    CampoDeCuenta(form, {2, 2}, " Legajo         : ", p.Legajo, 999,
                  [](const RCuentaTipo& cuenta) { return cuenta.TIPO == Cta_Bancaria; });
    form.Add<FWord>({2, 4}, " Desde Chequera : ", p.DCheq, 0, 999);
    form.Add<FWord>({2, 5}, " Hasta Chequera : ", p.HCheq, 0, 999);
    // The whole form is accepted only if the account exists and is a bank account, so the printing
    // below can count on its description.
    return PideParametros(form, PieDeTesoreria(8), [&] {
      const auto cuenta = Cuenta.Busca(p.Legajo);
      return cuenta && cuenta->TIPO == Cta_Bancaria;
    });
  };
  // The account is read again to print; the blank record merely covers its not being found this
  // time.
  Repite({4, 12, 77, 22}, " Listado de Chequeras ", pide,
         [&] { ImprimeChequera(p, Cuenta.Busca(p.Legajo).value_or(RCuentaTipo{})); });
}

void ListadoDepositos() {
  Periodos p;
  Repite(
      {4, 12, 77, 22}, " Listado de Depositos ", [&] { return PidePeriodo(p); }, [&] { ImprimeDepositos(p); });
}

void ValoresEnCartera() {
  Periodos p;
  Repite(
      {4, 9, 77, 23}, " Valores en Cartera ", [&] { return PideDosPeriodos(p, " Período de Ingreso:"_cp, 13, true); },
      [&] { ImprimeCartera(p); });
}

void ListadoVtos() {
  Periodos p;
  Repite(
      {4, 12, 77, 22}, " Listado de Vencimientos ", [&] { return PidePeriodo(p); }, [&] { ImprimeVencimientos(p); });
}

}  // namespace tizaro
