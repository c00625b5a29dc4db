/*
 * Walks the voucher headers in date order and prints one row for each whose type affects VAT and
 * whose lines reach a VAT column. The lines of a voucher are summed into an array indexed by the
 * VAT column of their accounts, and that array feeds both the row and the running totals. Totals
 * grow only after the row has been handed to the listing, so a carry block printed by that call
 * leaves the new row out. The parameters are asked for again after each run.
 */
#include "accounting/books/ledgers/iva.h"

#include <array>
#include <map>

#include "accounting/books/libros.h"
#include "accounting/masters/operaciones.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/proveedores.h"
#include "ui/ventanas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Every row adds up to this: 70 columns of text, six amounts of 12 plus a space (78), and a total
// of 12.
constexpr int kAncho = 160;

// By the VAT column of each line's account, 1 to 6.
using TIva_Totales = std::array<double, 7>;
// The order of the columns on paper: taxed purchases, concepts not taxed, general VAT, additional VAT, exempt
// purchases, other taxes.
constexpr std::array Orden = {Iva_Gravada, Iva_CqNiNGr, Iva_IVA_General, Iva_IVA_Adicional, Iva_Exenta, Iva_Imp_Varios};

struct RParamTipo {
  Fecha DFecha = 0;
  Fecha HFecha = 0;  // none: no upper bound
  int NH = 1;        // the first sheet
};

// The VAT column of each account, read once.
class TCtas {
 public:
  int GetCIva(int legajo) {
    // An account missing from the chart is kept as Iva_No_Afecta, so it is not looked up again
    // either.
    auto [item, nuevo] = civa_.try_emplace(legajo, Iva_No_Afecta);
    if (nuevo)
      if (const auto cuenta = Cuenta.Busca(legajo)) item->second = cuenta->CIVA;
    return item->second;
  }

 private:
  std::map<int, int> civa_;
};

// False when no line of the voucher falls on a VAT column.
bool SumaImporte(TCtas& cuentas, int codigo, TIva_Totales& importes) {
  // The caller reuses one array for all vouchers, so the sums of the previous one must go first.
  importes = {};
  bool conIva = false;
  for (const RCMovTipo& linea : CMov.Con(codigo)) {
    const int civa = cuentas.GetCIva(linea.Legajo);
    // The test also keeps the index within the array. Zero amounts do not count, but amounts that
    // cancel out, such as 100 and -100, still give the voucher a row.
    if (civa < Iva_Exenta || civa > Iva_Imp_Varios || isCero(linea.Importe)) continue;
    importes[civa] += linea.Importe;
    conIva = true;
  }
  return conIva;
}

std::string Columnas(const TIva_Totales& importes, bool conCeros) {
  std::string columnas;
  double total = 0;
  for (const int civa : Orden) {
    // The blank is 13 wide, 12 for the amount and one for the space, so the later columns stay in
    // place.
    columnas += !conCeros && isCero(importes[civa]) ? Spc(13) : Importe(importes[civa], 12) + " ";
    total += importes[civa];
  }
  return columnas + Importe(total, 12);
}

// The tax number and name of whom the voucher is from, in 42 columns.
std::string Proveedor(const TOperaCol& operaciones, const RCHTipo& cabecera) {
  const auto columnas = [](std::string_view cuit, std::string_view nombre) {
    return UsingS(cuit, 15) + UsingS(nombre, 26);
  };
  std::string texto = Spc(15) + "** E R R O R   en Prove ** ";
  // A supplier number comes first; without one, the operation decides between the occasional
  // supplier stored under the voucher's own code and the voucher's detail. The error text stays
  // when the record looked for is not found.
  if (cabecera.Proveedor != 0) {
    if (const auto proveedor = Prove.Busca(cabecera.Proveedor)) texto = columnas(proveedor->Cuit, proveedor->RSocial);
  } else if (isCheck(operaciones.GetCOpera(cabecera.Operacion).PROVE_CLI)) {
    if (const auto ocasional = ProVs.Busca(cabecera.Codigo)) texto = columnas(ocasional->Cuit, ocasional->RSocial);
  } else {
    texto = columnas("", cabecera.Detalle);
  }
  return texto + " ";
}

void ImprimeLibro(const TOperaCol& operaciones, RParamTipo p) {
  TIva_Totales totales{};
  // Reads the totals by reference, so the same block serves as carry and as final total.
  const auto bloque = [&](std::string_view texto) {
    Raya(kAncho);
    Println(UsingS(texto, 70) + Columnas(totales, true));
  };
  Listado listado(
      {.lineas = 58,
       .encabezado =
           [&](int hoja) {
             Print(TOF12 + EliteOn + CondOn + LF + LF);
             Println(
                 FormatStr("DIARIO DE IVA COMPRAS  --  %-32s  C.U.I.T.: %-15s     Desde: %s    Hasta: %s"
                           "       Hoja Nro.: %3d",
                           RCMaster.Nombre, RCMaster.Cuit, MFecha(p.DFecha), MFecha(p.HFecha), hoja));
             Raya(kAncho);
             Println(
                 "Fecha    Comprobante           C.U.I.T.     Nombre / Razón Social     "
                 "Cpra.Gravada Cto.No Grav.    I.V.A     I.V.A  Adic. Cpra.Exenta  Imp.Varios      Total"_cp);
             bloque("T R A N S P O R T E");
           },
       .pie = [&] { bloque("T R A N S P O R T E"); },
       .primeraHoja = p.NH});
  TCtas cuentas;
  TIva_Totales importes;
  for (const RCHTipo& cabecera : CH.Por(IdxCHFecha).Desde(p.DFecha)) {
    if ((p.HFecha != 0 && cabecera.Fecha > p.HFecha) || ImpreParada()) break;
    if (!isCheck(Cpro.Busca(cabecera.Tipo).value_or(RCproTipo{}).Afecta_Iva)) continue;
    // The heading reads p by reference, so an empty start date has to be filled in before the
    // first row is handed over.
    if (p.DFecha == 0) p.DFecha = cabecera.Fecha;
    if (!SumaImporte(cuentas, cabecera.Codigo, importes)) continue;
    listado.Linea(MFecha(cabecera.Fecha).substr(0, 5) + " " + MCpro2(cabecera.Tipo, cabecera.Numero) + " " +
                  Proveedor(operaciones, cabecera) + Columnas(importes, false));
    for (const int civa : Orden) totales[civa] += importes[civa];
  }
  if (listado.Empezado()) bloque("T O T A L E S");
  Print(PicaOn + CondOff + FF);
}

}  // namespace

void LibroIVA() {
  const Ventana ventana({9, 13, 71, 23}, " Libro de I.V.A. Compras/Egresos ");
  const TOperaCol operaciones;
  for (;;) {
    RParamTipo p;
    Form form;
    form.Add<FDate>({2, 2}, " Desde Fecha     : ", p.DFecha);
    form.Add<FDate>({2, 3}, " Hasta Fecha     : ", p.HFecha);
    form.Add<FWord>({2, 5}, " Desde Hoja Nro. : ", p.NH, 1, 999);
    if (!PideParametros(form, PieContable(8))) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    ImprimeLibro(operaciones, p);
  }
}

}  // namespace tizaro
