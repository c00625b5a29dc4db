/*
 * Prints the ledger of one account by feeding its movements to LibroMayor, which keeps the balance
 * and the sheets. This code supplies the heading, the balance line and the text that goes before
 * the amounts of each row. A period without movements prints no totals.
 */
#include "accounting/books/ledgers/mayor.h"

#include "accounting/books/libros.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "tables/accounting/cuentas.h"
#include "ui/ventanas.h"
#include "util/fechas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 132;

struct RParamTipo {
  int Leg = 0;
  Fecha DFecha = 0;
  Fecha HFecha = 0;  // none: no upper bound
};

void Encabezamiento(const RCuentaTipo& cuenta, int hoja) {
  Println(PicaOn + CondOn + TOF12 +
          LineaDeTitulo("LISTADO MAYOR DE CUENTA  --  %-69s -- %s  Hoja: %s", hoja, RCMaster.Nombre));
  Raya(kAncho);
  Println(FormatStr(" Cuenta         : %4d   %-30s", cuenta.LEGAJO, cuenta.DESCRIPCION));
  EntreRayas(kAncho, {"    Fecha    Tipo Comp.     Número           Proveedor / Detalle                        "
                      "  Debe            Haber            Saldo"_cp});
}

// The 94 blanks put the figure under the balance column: with an eight-character date, 11 + 8 + 3
// + 94 + 15 ends at column 131.
void ImprimeSaldo(Fecha fecha, double saldo) {
  Println("  Saldo al " + MFecha(fecha) + " : " + Spc(94) + Importe(saldo, 15));
}

void ImprimeMayor(const RParamTipo& p) {
  const RCuentaTipo cuenta = Cuenta.Busca(p.Leg).value_or(RCuentaTipo{.LEGAJO = p.Leg});
  LibroMayor mayor({.ancho = kAncho,
                    .antesDelDebe = 70,
                    .encabezado = [&](int hoja) { Encabezamiento(cuenta, hoja); },
                    .saldoAl = ImprimeSaldo},
                   cuenta.SALDO_ANT, p.DFecha);
  for (const RCMovTipo& linea : CMov.Por(IdxCMovLeg).Con(p.Leg)) {
    // Leaving at the first later movement relies on the index giving the account's movements by
    // date.
    if ((p.HFecha != 0 && linea.Fecha > p.HFecha) || ImpreParada()) break;
    // The text is passed as a function because Mueve calls it only for printed rows, which spares
    // the voucher lookup for movements before the start.
    mayor.Mueve(linea.Fecha, linea.Importe, [&] {
      const RCHTipo cabecera = CH.Busca(linea.Codigo).value_or(RCHTipo{.Detalle = "*** COMPROBANTE INEXISTENTE ***"});
      return "  " + MFecha(cabecera.Fecha) + "   " + MCpro(cabecera.Tipo, cabecera.Numero) + Spc(6) +
             UsingS(ParteDe(cabecera), 36);
    });
  }
  if (mayor.Empezado()) mayor.Cierra(p.HFecha);
}

}  // namespace

void MayorCuenta() {
  const Ventana ventana({9, 13, 71, 23}, " Mayor de Cuenta ");
  for (;;) {
    RParamTipo p;
    Form form;
    CampoDeCuenta(form, {2, 2}, " Legajo Nro.   : ", p.Leg, 9999);
    form.Add<FDate>({2, 4}, " Desde Fecha   : ", p.DFecha);
    form.Add<FDate>({2, 5}, " Hasta Fecha   : ", p.HFecha);
    // F2 is refused while the number is not that of an existing account.
    if (!PideParametros(form, PieContable(8), [&] { return Cuenta.Busca(p.Leg).has_value(); })) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeMayor(p);
  }
}

}  // namespace tizaro
