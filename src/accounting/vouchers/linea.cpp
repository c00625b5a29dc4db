/*
 * Turns an account number typed on a voucher line into a complete entry and draws it as one row of
 * fixed columns. PutStr checks the account, then hands a copy of the line to the editor for that
 * account's kind; the current operation decides which bank or cheque window opens. Only an
 * accepted copy replaces the shared line, so a cancelled edit leaves it as it was. Amounts carry
 * their side in the sign, debits positive and credits negative, and both the drawing and the total
 * rely on that.
 */
#include "accounting/vouchers/linea.h"

#include <cmath>
#include <span>

#include "accounting/masters/campos.h"
#include "accounting/masters/conceptos.h"
#include "accounting/masters/cuentas.h"
#include "accounting/vouchers/bancarias.h"
#include "accounting/vouchers/cheques_recibidos.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "ui/forms/form.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

// Screen columns for a line placed at x = 2, matching the format in Show: 2 + 4 + 1 + 30 + 1 + 12
// + 1 = 51, and 11 more is 62. Changing a width there means changing these too.
constexpr int kColumnaDebe = 51;
constexpr int kColumnaHaber = 62;
constexpr int kDescripcionDeRechazo = 6;

std::string DescripcionDe(int legajo) {
  // A negative number is the closing line when the operation names no closing account.
  if (legajo < 0) return "* * TOTAL DE CONTROL * *";
  const auto cuenta = Cuenta.Busca(legajo);
  return cuenta ? cuenta->DESCRIPCION : "* * CUENTA DESCONOCIDA * *";
}

// The detail column: the cheque or the bank movement.
std::string DetalleDe(const RCMovTipo& linea, std::string& descripcion) {
  // Each branch shortens the description to make room for its detail, so that both together take
  // 42 columns (20 + 22, 30 + 12 or 27 + 15) and the amounts stay aligned.
  if (EsDeValor(linea)) {
    descripcion = UsingS(descripcion, 20);
    return "CH  " + UsingD(StrL(linea.Cheque), 18);
  }
  if (!EsConcepto(linea.Tipo)) {
    descripcion = UsingS(descripcion, 30);
    return Spc(12);  // a plain line has no detail
  }
  const RBCodiTipo concepto = BCodi.Busca(linea.Tipo).value_or(RBCodiTipo{});
  if (concepto.ChDep != CD_Cheque) {
    descripcion = UsingS(descripcion, 27);
    return UsingS(concepto.Descripcion, 15);
  }
  // The whole cheque number, however long, at the cost of the concept's name.
  descripcion = UsingS(descripcion, 20);
  const std::string numero = linea.Banco_Cheq != 0
                                 ? FormatStr(" N:%3d ", linea.Banco_Cheq) + UsingD(StrL(linea.Cheque), 5)
                                 : " N:" + UsingD(StrL(linea.Cheque), 9);
  // With a bank, a five-digit cheque makes numero 12 wide and leaves 10 for the concept; an
  // eight-digit one leaves 7. The floor of 0 covers numbers wider than 22.
  return UsingS(concepto.Descripcion, std::max(0, 22 - Largo(numero))) + numero;
}

}  // namespace

double TotalDeLineas(const std::vector<RCMovTipo>& lineas) {
  // The closing line holds the negated total, so counting it would always bring the sum to zero.
  // The min keeps a shorter vector within bounds.
  return TotalDe(std::span(lineas).first(std::min<size_t>(lineas.size(), kLineasDelComprobante)));
}

TMovi::TMovi(Punto lugar, LineasDelComprobante& comprobante, int indice)
    : FText(lugar, "", 4), comprobante_(comprobante), indice_(indice) {}

std::string TMovi::GetStr() const { return std::to_string(std::max(0, Linea().Legajo)); }

void TMovi::Show() {
  const RCMovTipo& linea = Linea();
  // The account is looked up again only when its number changes, not on every redraw.
  if (linea.Legajo != legajoMostrado_) {
    legajoMostrado_ = linea.Legajo;
    descripcion_ = linea.Legajo == 0 ? "" : DescripcionDe(linea.Legajo);
  }
  // A copy, because DetalleDe cuts it and the cached description must stay whole.
  std::string descripcion = descripcion_;
  std::string detalle = linea.Legajo == 0 ? "" : DetalleDe(linea, descripcion);
  const std::string importe = linea.Legajo == 0 ? "" : std::string(Using(std::abs(linea.Importe), 10, 2));
  const bool haber = linea.Importe < 0;
  if (linea.Legajo == 0) descripcion = UsingS("", 30), detalle = Spc(12);
  const std::string texto = FormatStr("%4d %s %s %10s %10s ", std::max(0, linea.Legajo), descripcion, detalle,
                                      haber ? "" : importe, haber ? importe : "");
  WriteStr(Lugar, UsingS(texto, 71), kBrillante);
  GotoXY({Lugar.x + 4, Lugar.y});
}

bool TMovi::Rechaza(std::string_view motivo) const {
  WriteStr({Lugar.x + kDescripcionDeRechazo, Lugar.y}, UsingS(motivo, 32), kBrillante);
  return false;
}

bool TMovi::PutStr(std::string& texto) {
  if (PideBusqueda(texto)) texto = BuscadorDeCuentas()(Up_String(texto)).value_or(texto);
  const auto numero = AEntero(texto);
  if (!numero || *numero < 0 || *numero > kMaxLegajoDeCuenta) return false;
  const int legajo = static_cast<int>(*numero);
  RCMovTipo& linea = Linea();
  // Enter on a line opens its amount or its window again; any other key only passes over it.
  if (legajo == linea.Legajo && KeyChar != CEnter) return true;
  if (legajo == 0) {
    linea = {};
    return true;
  }
  const auto cuenta = Cuenta.Busca(legajo);
  if (!cuenta) return Rechaza("CUENTA INEXISTENTE");
  if (UpCase(cuenta->Imputable) == 'N') return Rechaza("CUENTA NO IMPUTABLE");

  const RCOperaTipo& operacion = comprobante_.operaciones.GetCOpera(comprobante_.cabecera.Operacion);
  // Still carries the old account and amount, which the editors offer as a starting point when one
  // account is typed over another.
  RCMovTipo nueva = linea;
  nueva.Fecha = comprobante_.cabecera.Fecha;
  WriteStr(Lugar, FormatStr("%4d  %s ", legajo, UsingS(cuenta->DESCRIPCION, 30)), kBrillante);
  bool aceptada = false;
  switch (cuenta->TIPO) {
    case Cta_Contable: aceptada = Edit_Contable(nueva, operacion); break;
    case Cta_Bancaria: aceptada = Edit_Bancaria(nueva, operacion); break;
    case Cta_Valores: aceptada = Edit_Valores(nueva, operacion); break;
    default: break;
  }
  if (!aceptada) {
    Show();
    return false;
  }
  // Set after the editor, since Edit_Contable rebuilds the line without an account.
  nueva.Legajo = legajo;
  linea = nueva;
  return true;
}

// The side offered for a line with no amount yet: credit on the first line of an income operation,
// otherwise the side of the line above, or debit if that one is blank.
bool TMovi::EsHaber(const RCOperaTipo& operacion) const {
  if (indice_ == 0) return operacion.ING_EGR == coIngreso;
  const RCMovTipo& anterior = comprobante_.lineas[indice_ - 1];
  return anterior.Legajo != 0 && anterior.Importe < 0;
}

bool TMovi::Edit_Contable(RCMovTipo& linea, const RCOperaTipo& operacion) const {
  double debe = linea.Legajo != 0 && linea.Importe >= 0 ? linea.Importe : 0;
  double haber = linea.Legajo != 0 && linea.Importe < 0 ? -linea.Importe : 0;
  FImporte enDebe({kColumnaDebe, Lugar.y}, "", debe, 10, 2);
  FImporte enHaber({kColumnaHaber, Lugar.y}, "", haber, 10, 2);
  bool enHaberAhora = linea.Legajo != 0 && linea.Importe != 0 ? linea.Importe < 0 : EsHaber(operacion);
  // The amount goes in one column; a zero moves to the other.
  while (true) {
    FImporte& campo = enHaberAhora ? enHaber : enDebe;
    if (campo.Edit() == CEsc) return false;
    const double importe = enHaberAhora ? haber : debe;
    if (importe != 0) {
      // The column alone decides the sign: 150 accepted under credit is stored as -150. Rebuilding
      // the line also drops any cheque or bank data it had.
      linea = {.Fecha = linea.Fecha, .Importe = enHaberAhora ? -std::abs(importe) : std::abs(importe)};
      return true;
    }
    enHaberAhora = !enHaberAhora;
  }
}

bool TMovi::Edit_Bancaria(RCMovTipo& linea, const RCOperaTipo& operacion) const {
  // A cheque received that is moved onto a bank account is no longer that cheque.
  if (EsDeValor(linea)) linea = {.Fecha = linea.Fecha, .Importe = linea.Importe};
  if (operacion.MODO_BANCO == coBco_Cheque) return EditCheque(linea);
  if (operacion.MODO_BANCO == coBco_Deposito) return EditBcoMov(linea);
  return false;
}

bool TMovi::Edit_Valores(RCMovTipo& linea, const RCOperaTipo& operacion) const {
  // Skips the line being edited, so reopening it does not report its own cheque as a duplicate.
  const auto enOtraLinea = [this](int64_t numero) {
    for (int i = 0; i < kLineasDelComprobante; ++i) {
      const RCMovTipo& otra = comprobante_.lineas[i];
      if (i != indice_ && otra.Legajo != 0 && EsDeValor(otra) && otra.Cheque == numero) return true;
    }
    return false;
  };
  if (operacion.MODO_VALORES == coVal_Salida) return EditValSalida(linea, comprobante_.valores, enOtraLinea);
  if (operacion.MODO_VALORES == coVal_Entrada) return EditValEntrada(linea, comprobante_.valores, enOtraLinea);
  return false;
}

}  // namespace tizaro
