/*
 * Builds the entry fields for the numbers of accounting records and the search lists behind them.
 * Each BuscadorDe... function joins a table, an order, headings and a line format into a Buscador,
 * which the field's constructor hands to FBusca together with the bounds. Operations are the
 * exception: they come from a collection in memory, so their list is assembled by hand.
 */
#include "accounting/masters/campos.h"

#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/proveedores.h"
#include "ui/forms/campos_de_opcion.h"
#include "ui/lista.h"

namespace tizaro {
namespace {

constexpr const char* kNumeroYDescripcion = " Número  Descripción       "_cp;

Buscador BuscadorDeProveedores() {
  const auto linea = [](const RProveTipo& r) {
    return FormatStr(" %4d  %-25s %-25s ", r.Numero, r.RSocial, r.Fantasia);
  };
  // Suppliers and accounts are listed in name order and pass the name member besides the number;
  // the lists that go by kClave pass the number alone.
  return BuscadorDe(Busqueda<RProveTipo>{Prove, ProveRSocial, " Búsqueda de Proves "_cp,
                                         " Número Razón Social              Nombre Fantasía"_cp, linea},
                    &RProveTipo::Numero, &RProveTipo::RSocial);
}

Buscador BuscadorDeConceptos() {
  const auto linea = [](const RBCodiTipo& r) {
    // DH_Debe is the value that the first label, D, stands for; the next one is H.
    return FormatStr("  %3d  %-15s %1s ", r.Numero, r.Descripcion, Opciones({"D", "H"}, DH_Debe).Texto(r.Debe_Haber));
  };
  return BuscadorDe(Busqueda<RBCodiTipo>{BCodi, RBCodiTipo::kClave, " Conceptos de Banco ", kNumeroYDescripcion, linea},
                    &RBCodiTipo::Numero);
}

Buscador BuscadorDeInformes() {
  const auto linea = [](const RInfoTipo& r) { return FormatStr("  %4d  %-30s ", r.NUMERO, r.TITULO); };
  return BuscadorDe(
      Busqueda<RInfoTipo>{Info, RInfoTipo::kClave, " Búsqueda de Informes "_cp, " Numero Título"_cp, linea},
      &RInfoTipo::NUMERO);
}

Buscador BuscadorDeTipos() {
  const auto linea = [](const RCproTipo& r) { return FormatStr("  %3d  %-15s ", r.Numero, r.Descripcion); };
  return BuscadorDe(Busqueda<RCproTipo>{Cpro, RCproTipo::kClave, " Tipos de Comprobantes ", kNumeroYDescripcion, linea},
                    &RCproTipo::Numero);
}

Buscador BuscadorDeOperaciones(const TOperaCol& operaciones, int fila) {
  // The text typed in the field is ignored, so the list opens whole whatever was entered. The
  // collection is held by reference and read again each time the list opens.
  return [&operaciones, fila](const std::string&) -> std::optional<std::string> {
    std::vector<std::string> lineas;
    for (const RCOperaTipo& r : operaciones.Todas())
      lineas.push_back(FormatStr("  %3d  %-20s  ", r.NUMERO, r.DESCRIPCION));
    const auto elegida = EligeDeLista({{20, fila}, 30, 6, " Operaciones ", kNumeroYDescripcion}, std::move(lineas));
    if (!elegida) return std::nullopt;
    // The choice is a position in the list, which is valid for Todas because the lines were added
    // in that same order, none skipped.
    return StrL(operaciones.Todas()[*elegida].NUMERO);
  };
}

}  // namespace

Buscador BuscadorDeCuentas() {
  const auto linea = [](const RCuentaTipo& r) {
    return FormatStr("  %4d  %10d  %-30s ", r.LEGAJO, r.CODIGO, r.DESCRIPCION);
  };
  return BuscadorDe(Busqueda<RCuentaTipo>{Cuenta, CuentaDescripcion, " Búsqueda de Cuentas "_cp,
                                          " Legajo Codigo Descripción          "_cp, linea},
                    &RCuentaTipo::LEGAJO, &RCuentaTipo::DESCRIPCION);
}

TProve::TProve(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max)
    : FBusca(lugar, titulo, numero, min, max, BuscadorDeProveedores()) {}

TCuenta::TCuenta(Punto lugar, std::string_view titulo, RefEntero legajo, int min, int max)
    : FBusca(lugar, titulo, legajo, min, max, BuscadorDeCuentas()) {}

TBCodi::TBCodi(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max)
    : FBusca(lugar, titulo, numero, min, max, BuscadorDeConceptos()) {}

TInfo::TInfo(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max)
    : FBusca(lugar, titulo, numero, min, max, BuscadorDeInformes()) {}

TCpro::TCpro(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max)
    : FBusca(lugar, titulo, numero, min, max, BuscadorDeTipos()) {}

TCpro2::TCpro2(Punto lugar, std::string_view titulo, RefEntero numero)
    : TCpro(lugar, titulo, numero, 1, kMaxTipoDeComprobante) {
  // An unknown type falls back to a blank record, so its description comes out as blanks; the
  // Valida below is what refuses the number.
  Describe([](int tipo) { return UsingS(Cpro.Busca(tipo).value_or(RCproTipo{}).Descripcion, 15); });
  Valida([](int tipo) { return Cpro.Busca(tipo).has_value(); });
}

// The list opens two rows below the field: a field on row 5 puts it on row 7.
TCOpera::TCOpera(Punto lugar, std::string_view titulo, RefEntero numero, const TOperaCol& operaciones)
    : FBusca(lugar, titulo, numero, 1, kMaxOperacion, BuscadorDeOperaciones(operaciones, lugar.y + 2)) {
  Describe([&operaciones](int operacion) { return operaciones.Rotulo(operacion); });
}

}  // namespace tizaro
