/*
 * Completes bank lines and occasional suppliers in small windows. Each window copies what it needs
 * into local variables, lets a form edit them, and writes the result back after Confirma succeeds.
 * Amounts are typed without regard to sign, and the window sets the sign from the side of the
 * movement.
 */
#include "accounting/vouchers/bancarias.h"

#include <cmath>

#include "accounting/masters/campos.h"
#include "accounting/masters/conceptos.h"
#include "tables/accounting/bancos.h"
#include "ui/forms/form.h"
#include "ui/teclas.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr const char* kPie = "       F2: Acepta         ESC: Sale";

// The concept of a bank movement. A concept with a term works out the accreditation date from the voucher's date.
class TBMov : public TBCodi {
 public:
  // The base field and numero_ refer to the same integer, so after the base accepts a text numero_
  // already holds the new concept.
  TBMov(Punto lugar, std::string_view titulo, int& numero, Fecha fecha, Fecha& acreditacion)
      : TBCodi(lugar, titulo, numero, 1, kMaxConcepto), numero_(numero), fecha_(fecha), acreditacion_(acreditacion) {
    Describe([](int concepto) { return UsingS(BCodi.Busca(concepto).value_or(RBCodiTipo{}).Descripcion, 15); });
  }

  // The field that shows the accreditation date.
  Field* Acreditacion = nullptr;

  // The base runs first because the lookup needs the accepted number. A concept with a manual date
  // leaves the date alone; any other overwrites it with one worked out from the voucher's date.
  bool PutStr(std::string& texto) override {
    if (!TBCodi::PutStr(texto)) return false;
    const auto concepto = BCodi.Busca(numero_);
    if (!concepto) return false;
    if (concepto->FAcreditacion == FA_Manual) return true;
    acreditacion_ = FechaDeAcreditacion(fecha_, concepto->FAcreditacion);
    // Null until EditBcoMov connects the date field, which is created after this one.
    if (Acreditacion != nullptr) Acreditacion->Show();
    // The extra key moves on past the date, which has just been filled in.
    if (KeyChar == CEnter || KeyChar == CNext) PutChar(CNext);
    return true;
  }

 private:
  int& numero_;
  Fecha fecha_;
  Fecha& acreditacion_;
};

}  // namespace

bool EditCheque(RCMovTipo& linea) {
  const Ventana ventana({25, 10, 65, 18}, " Cheques Emitidos ", kBrillante, kInverso);
  WriteStr({2, 7}, kPie, kInverso);
  // A date of 0 means that none was set yet, so the line's own date is proposed.
  Fecha fecha = linea.Acreditacion != 0 ? linea.Acreditacion : linea.Fecha;
  int chequera = linea.Banco_Cheq;
  int64_t cheque = linea.Cheque;
  double importe = std::abs(linea.Importe);
  Form form;
  form.Add<FDate>({2, 2}, " Fecha         : ", fecha);
  form.Add<FWord>({2, 3}, " Nro. Chequera : ", chequera, 0, 999);
  form.Add<FInt>({2, 4}, " Nro. Cheque   : ", cheque, 0, 99'999'999);
  form.Add<FImporte>({2, 5}, " Importe       : ", importe, 10, 2);
  if (!form.Confirma()) return false;
  linea.Tipo = RCMaster.Bco_Cheque;
  linea.Banco_Cheq = chequera;
  linea.Cheque = cheque;
  linea.Acreditacion = fecha;
  // Whatever sign was typed, 250 or -250, the line stores -250.
  linea.Importe = -std::abs(importe);
  return true;
}

bool EditBcoMov(RCMovTipo& linea) {
  const Ventana ventana({25, 10, 70, 18}, " Movimientos de Banco ", kBrillante, kInverso);
  WriteStr({2, 7}, kPie, kInverso);
  // The line may carry a type that is not a bank concept, and then the window starts with 0.
  int concepto = EsConcepto(linea.Tipo) ? linea.Tipo : 0;
  Fecha acreditacion = linea.Acreditacion;
  double importe = std::abs(linea.Importe);
  Form form;
  auto& campo = form.Add<TBMov>({2, 2}, " Tipo Movimiento    : ", concepto, linea.Fecha, acreditacion);
  campo.Acreditacion = &form.Add<FDate>({2, 3}, " Fecha Acreditación : "_cp, acreditacion);
  form.Add<FImporte>({2, 5}, " Importe            : ", importe, 10, 2);
  if (!form.Confirma()) return false;
  linea.Tipo = concepto;
  linea.Acreditacion = acreditacion;
  // The sign is rebuilt from the concept, not kept from the old line: 250 stays positive unless
  // the concept is on the credit side, which makes it -250. Changing the concept can therefore
  // switch the side.
  linea.Importe = std::abs(importe);
  if (BCodi.Busca(concepto).value_or(RBCodiTipo{}).Debe_Haber == DH_Haber) linea.Importe = -linea.Importe;
  return true;
}

bool EditProVs(RProVsTipo& ocasional) {
  const Ventana ventana({25, 10, 75, 17}, " Proveedores Varios ", kBrillante, kInverso);
  WriteStr({2, 6}, "         F2: Acepta                ESC: Sale", kInverso);
  ocasional = {};
  // The typed data stay here until the form is accepted.
  RProVsTipo r;
  Form form;
  form.Add<FStr>({2, 2}, " Razón Social  : "_cp, r.RSocial, 30);
  form.Add<FStr>({2, 4}, " C.U.I.T.      : ", r.Cuit, 15);
  if (!form.Confirma()) return false;
  ocasional = r;
  return true;
}

}  // namespace tizaro
