/*
 * Prints the statement of one supplier and the list of all suppliers' balances. Both start from
 * the supplier's opening balance, take the vouchers that CuentaCorriente selects and value each
 * with GetImporte, so a change to either function alters both reports. The statement passes the
 * movements on to LibroMayor, while the list adds them up itself and separates the results by
 * sign.
 */
#include "accounting/books/ledgers/proveedores.h"

#include <cmath>

#include "accounting/books/libros.h"
#include "accounting/masters/operaciones.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "tables/accounting/proveedores.h"
#include "ui/ventanas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// What a voucher moved the supplier's account: the sum of its lines on the company's suppliers account.
double GetImporte(const RCHTipo& cabecera) {
  // Lines on other accounts are passed over, and a voucher with none on the suppliers account
  // gives zero.
  double importe = 0;
  for (const RCMovTipo& linea : CMov.Con(cabecera.Codigo))
    if (linea.Legajo == RCMaster.Cierre.Leg_Prove) importe += linea.Importe;
  return importe;
}

// The vouchers of a supplier up to a date (none: all) whose operation moves its current account, in date order.
// `cada` answers false to stop.
void CuentaCorriente(const TOperaCol& operaciones, int proveedor, Fecha hasta,
                     const std::function<bool(const RCHTipo&)>& cada) {
  for (const RCHTipo& cabecera : CH.Por(IdxCHProve).Con(proveedor)) {
    if ((hasta != 0 && cabecera.Fecha > hasta) || ImpreParada()) return;
    // The operation is tested first, so `cada` sees only vouchers that move the current account.
    if (isCheck(operaciones.GetCOpera(cabecera.Operacion).CTACTE) && !cada(cabecera)) return;
  }
}

struct RParamTipo {
  int Prove = 0;
  Fecha DFecha = 0;
  Fecha HFecha = 0;  // none: no upper bound
};

void EncabezaResumen(const RProveTipo& proveedor, int hoja) {
  Println(EliteOn + CondOff + TOF12 +
          LineaDeTitulo("RESUMEN DE CUENTA CORRIENTE  --  %-33s -- %s Hoja: %s", hoja, RCMaster.Nombre));
  Raya(96);
  Println(FormatStr(" Prove          : %4d   %-30s", proveedor.Numero, proveedor.RSocial));
  EntreRayas(96, {"    Fecha    Tipo Comp.     Número                   Debe           Haber        Saldo"_cp});
}

// With an eight-character date, 11 + 8 + 3 + 58 + 15 ends at column 95, where the balance column
// of the rows ends too.
void SaldoAl(Fecha fecha, double saldo) {
  Println("  Saldo al " + MFecha(fecha) + " : " + Spc(58) + EOn + Importe(saldo, 15) + EOff);
}

void ImprimeResumen(const TOperaCol& operaciones, const RParamTipo& p) {
  const RProveTipo proveedor = Prove.Busca(p.Prove).value_or(RProveTipo{.Numero = p.Prove});
  LibroMayor resumen({.ancho = 96,
                      .antesDelDebe = 34,
                      .encabezado = [&](int hoja) { EncabezaResumen(proveedor, hoja); },
                      .saldoAl = SaldoAl},
                     proveedor.Saldo_Ini, p.DFecha);
  CuentaCorriente(operaciones, p.Prove, p.HFecha, [&](const RCHTipo& cabecera) {
    resumen.Mueve(cabecera.Fecha, GetImporte(cabecera), [&] {
      return "  " + MFecha(cabecera.Fecha) + "   " + MCpro(cabecera.Tipo, cabecera.Numero) + Spc(6);
    });
    // There is no reason to stop from here: the end date and a halted printout are dealt with in
    // CuentaCorriente.
    return true;
  });
  // Called even if no voucher fell within the period, so the balance carried in is still printed.
  resumen.Cierra(p.HFecha);
}

}  // namespace

void ResumenCuenta() {
  const Ventana ventana({9, 13, 71, 23}, " Resúmenes de Cuenta Corriente "_cp);
  const TOperaCol operaciones;
  for (;;) {
    RParamTipo p;
    Form form;
    CampoDeProveedor(form, {2, 2}, " Proveedor Nro.: ", p.Prove);
    form.Add<FDate>({2, 4}, " Desde Fecha   : ", p.DFecha);
    form.Add<FDate>({2, 5}, " Hasta Fecha   : ", p.HFecha);
    // F2 is accepted only for a supplier on file, so the search in ImprimeResumen starts from a
    // number already checked.
    if (!PideParametros(form, PieContable(8), [&] { return Prove.Busca(p.Prove).has_value(); })) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeResumen(operaciones, p);
  }
}

void ListadoSaldo() {
  const Ventana ventana({9, 13, 71, 23}, " Listado de Saldos de Cuenta Corriente ");
  const TOperaCol operaciones;
  for (;;) {
    Fecha hasta = GetFecha();
    char conSaldoCero = 'N';
    Form form;
    form.Add<FDate>({2, 2}, " Saldos hasta Fecha  ............  : ", hasta);
    form.Add<FChar>({2, 4}, " Lista Proveedores con saldo cero ?: ", conSaldoCero, "SN");
    if (!PideParametros(form, PieContable(7), [&] { return hasta != 0; })) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;

    Listado listado(
        {.lineas = 60, .encabezado = [hasta](int hoja) {
           Println(PicaOn + CondOff + TOF12 +
                   LineaDeTitulo("LISTADO DE SALDOS DE C.C. --  %-33s -- %s  Hoja: %s", hoja, RCMaster.Nombre));
           Raya(80);
           Println(" Saldos computados al " + MFecha(hasta) + ".");
           EntreRayas(80, {"    Proveedor                                      Saldo Deudor   Saldo Acreedor "});
         }});
    double deudor = 0;
    double acreedor = 0;
    for (const RProveTipo& proveedor : Prove.Todos()) {
      if (ImpreParada()) break;
      // Vouchers have no lower date limit here: the balance is the opening one plus everything up
      // to `hasta`.
      double saldo = proveedor.Saldo_Ini;
      CuentaCorriente(operaciones, proveedor.Numero, hasta, [&](const RCHTipo& cabecera) {
        saldo += GetImporte(cabecera);
        return true;
      });
      // Comes before the split by sign, so settled suppliers are left out unless asked for. When
      // they are listed, a balance of exactly zero goes to the credit column.
      if (isCero(saldo) && conSaldoCero != 'S') continue;
      std::string linea = FormatStr("%5d  %-40s", proveedor.Numero, proveedor.RSocial);
      if (saldo > 0) {
        linea += Importe(saldo, 16);
        deudor += saldo;
      } else {
        linea += Spc(16) + Importe(std::fabs(saldo), 16);
        // The balance is negative or zero here, so subtracting it makes the total grow: -150
        // prints as 150 in the second column and adds 150 to acreedor.
        acreedor -= saldo;
      }
      listado.Linea(linea);
    }
    Raya(80);
    // The title takes 47 columns, the 5 + 2 + 40 of number, gap and name, so the totals fall under
    // their columns.
    Println(UsingS(" T O T A L  ", 47) + Importe(deudor, 16) + Importe(acreedor, 16));
    Print(FF);
  }
}

}  // namespace tizaro
