/*
 * Works out a fee's receipt in steps, each reading the total left by the one before: base charge,
 * discount for paying on time, check against the balance, update to another value, interest, and
 * the discount chosen on the form. The discounts, the update and the interest also leave a
 * movement for the account. Changing the order of the steps changes the amounts.
 */
#include "fees/cashier/importe_a_cobrar.h"

#include "util/numeros.h"

namespace tizaro {
namespace {

// Far below a cent, and far above the error of adding binary fractions.
constexpr int kDecimalesDeSaldo = 6;

// Only the due date on the form, without surcharge, so that the first total is the fee's charge.
VencimientoTipo SoloVencimiento(Fecha vencimiento) {
  VencimientoTipo vencimientos;
  vencimientos[1].Fecha = vencimiento;
  return vencimientos;
}

// Good for a single Calcula, which moves the result out; the two inputs are held by reference and
// must outlive it.
class Armado {
 public:
  Armado(const RParamTipo& param, const DatosDeCobro& datos) : param_(param), datos_(datos) {}

  Cobro Calcula() {
    cobro_.saldo = datos_.saldo;
    cobro_.liquidada = Liquida(datos_.original);
    DescuentoEnTermino();
    // bruto is still 0 on this way out, so excedeSaldo has to be looked at before SinImporte().
    if (!AjustaAlSaldo()) return std::move(cobro_);
    Actualizacion();
    Mora();
    // With 100 charged and 10 taken off for paying on time, Total() is 90 and bruto 100.
    cobro_.bruto = FRd(Total() + descuentoEnTermino_, datos_.decimales);
    DescuentoElegido();
    return std::move(cobro_);
  }

 private:
  double Total() const { return cobro_.liquidada.Total(); }

  CuotaLiquidada Liquida(Tarifa tarifa) const {
    tarifa.Vencimiento = SoloVencimiento(param_.FVto);
    return CalcLiqui(datos_.codigo, tarifa, datos_.becas, param_.Porc_Pago, datos_.decimales);
  }

  void Agrega(int codigo, double importe) {
    cobro_.movimientos.push_back({.Fecha = datos_.hoy, .Codigo = codigo, .Cuota = param_.Cuota, .Importe = importe});
  }

  std::string NombreConCuota(int codigo) const { return datos_.nombres[codigo] + " " + MCuota(param_.Cuota); }

  void DescuentoEnTermino() {
    if (!TieneDescto(datos_.codigo)) return;
    if (datos_.hoy > param_.FVto && !datos_.descuentoFueraDeTermino) return;
    const double sinDescuento = Total();
    Tarifa tarifa = datos_.original;
    tarifa.Vencimiento = SoloVencimiento(param_.FVto);
    CalcDescto(cobro_.liquidada, datos_.codigo, tarifa, param_.Porc_Pago, datos_.decimales);
    const double descuento = FRd(sinDescuento - Total(), kDecimalesDeSaldo);
    Agrega(ccDtoxTerm, descuento);
    // The balance drops along with the total, say from 100 to 90 for both, so that AjustaAlSaldo
    // compares like with like.
    cobro_.saldo -= descuento;
    descuentoEnTermino_ = descuento;
  }

  // False when the percentage charges more than the balance.
  bool AjustaAlSaldo() {
    if (datos_.pagoSaldo) {
      const double ajuste = FRd(cobro_.saldo - Total(), datos_.decimales);
      // A balance of 33.34 against a total of 33.33 adds a line of 0.01; no movement records it.
      if (ajuste != 0) AgregaLinea(cobro_.liquidada, "Ajuste x Redondeo", ajuste, datos_.decimales);
      return true;
    }
    // A total equal to the balance passes; rounding first keeps the error of binary fractions from
    // counting as an excess.
    cobro_.excedeSaldo = FRd(cobro_.saldo - Total(), kDecimalesDeSaldo) < 0;
    return !cobro_.excedeSaldo;
  }

  void Actualizacion() {
    if (param_.ValorCuota == param_.ValorOrig) return;
    const double diferencia = FRd(Liquida(datos_.actual).Total() - Total(), kDecimalesDeSaldo);
    if (diferencia == 0) return;
    AgregaLinea(cobro_.liquidada, NombreConCuota(ccRecxAct), diferencia, datos_.decimales, ConImp100::Si);
    Agrega(ccRecxAct, diferencia);
  }

  // Charged even when it rounds to nothing, so that the account shows that arrears were looked at.
  void Mora() {
    if (param_.DMora == 0 || param_.Interes == 0) return;
    // Simple interest on the updated total: 120 at 0.1 percent a day for 30 days is 120 * 3 / 100
    // = 3.60.
    const double interes = FRd(Total() * (param_.DMora * param_.Interes / 100), datos_.decimales);
    AgregaLinea(cobro_.liquidada, NombreConCuota(ccRecxMora), interes, datos_.decimales, ConImp100::Si);
    Agrega(ccRecxMora, interes);
  }

  // A cancellation always takes the whole amount.
  void DescuentoElegido() {
    const bool anulacion = param_.TipoDto == dtAnulacion;
    if (param_.Descuento == 0 && param_.ImDto == 0 && !anulacion) return;
    const int codigo = anulacion ? ccDtoxAnulacion : param_.TipoDto == dtIncobrable ? ccDtoxIncobrable : ccDescto;
    const double porcentaje = anulacion ? 100 : param_.Descuento;
    std::string concepto = datos_.nombres[codigo];
    double descuento = 0;
    if (porcentaje != 0) {
      if (!anulacion) concepto += " " + Using(porcentaje, 6, 2) + "%";
      // Taken on the total with update and interest already in it, hence the last step: 10% of
      // 123.60 is 12.36.
      descuento = FRd(Total() * porcentaje / 100, datos_.decimales);
    } else {
      descuento = FRd(param_.ImDto, datos_.decimales);
    }
    // Negative as a receipt line, positive as a movement.
    AgregaLinea(cobro_.liquidada, concepto, -descuento, datos_.decimales);
    Agrega(codigo, descuento);
  }

  const RParamTipo& param_;
  const DatosDeCobro& datos_;
  Cobro cobro_;
  double descuentoEnTermino_ = 0;
};

}  // namespace

// The due date itself still counts as on time, as in DescuentoEnTermino, which grants the discount
// that day without an answer.
bool PreguntaDescuento(std::string_view codigo, Fecha hoy, Fecha vencimiento) {
  return TieneDescto(codigo) && hoy > vencimiento;
}

Cobro CalculaCuota(const RParamTipo& param, const DatosDeCobro& datos) { return Armado(param, datos).Calcula(); }

}  // namespace tizaro
