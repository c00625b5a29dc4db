/*
 * Prints receipts for one student at a time, for a range of fees, until the user leaves the
 * student prompt. ImprexLegajo shows the form, asks for the student and then lets the form be
 * filled in. For each fee, ImprimeRecibos takes a debit and a receipt number, has the Tarifario
 * price it, adds the discount as a line of its own and passes the result to Impre_Recibo.
 */
#include "fees/billing/recibos_de_alumno.h"

#include "fees/billing/encabezado_de_alumno.h"
#include "fees/billing/primer_recibo.h"
#include "fees/billing/recibo.h"
#include "fees/calc/tarifario.h"
#include "shapes/avisos.h"
#include "tables/fees/cuenta_corriente.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

struct Parametros {
  // Must come first, as the defaults of the next two members copy it.
  Cuota CInicial = Cuota::DelCiclo(0, Ciclo_Actual);
  Cuota CFinal = CInicial;
  Cuota ValorCuota = CInicial;
  double Porc_Pago = kCuotaEntera;
  double Descuento = 0;  // in percent; it wins over ImDto
  double ImDto = 0;
  PrimerRecibo Recibo;
};

void ArmaForm(Form& form, Parametros& parametros) {
  form.Add<TCuota>({2, 11}, " Desde Cuota      : ", parametros.CInicial);
  form.Add<TCuota>({2, 12}, " Hasta Cuota      : ", parametros.CFinal);
  form.Add<TCuota>({35, 12}, " A Valor Cuota    : ", parametros.ValorCuota);
  form.Add<FImporte>({2, 14}, " Porc. de Pago (%): ", parametros.Porc_Pago, 8, 4);
  form.Add<FImporte>({2, 15}, " Descuento (%)    : ", parametros.Descuento, 6, 2);
  form.Add<FImporte>({35, 15}, " Descuento ($)    : ", parametros.ImDto, 12, 2);
  form.Add<TNCInt>({2, 17}, " Desde Recibo Nro.: ", parametros.Recibo.Numero, false);
}

// ESC leaves both texts empty, and the receipts are printed all the same.
void InCheque(DatosDeRecibo& datos) {
  constexpr int kLargo = 15;
  const Ventana ventana({12, 13, 68, 22}, " Cheque y Banco ", kInverso, kInverso);
  WriteStr({2, 7}, "       F2: Confirma          ESC: Sale ", kInverso);
  Form form;
  form.Add<FStr>({2, 2}, " Cheque Nro. : ", datos.Cheque, kLargo);
  form.Add<FStr>({2, 4}, " Banco       : ", datos.Banco, kLargo);
  if (!form.Confirma()) datos.Cheque = datos.Banco = "";
}

void Descuenta(CuotaLiquidada& cuota, const Parametros& parametros, const std::string& nombreDelDescuento) {
  if (parametros.Descuento == 0 && parametros.ImDto == 0) return;
  std::string concepto = nombreDelDescuento;
  double descuento = parametros.ImDto;
  if (parametros.Descuento != 0) {
    concepto += " " + StrReal(parametros.Descuento, 5, 2) + "%";
    // Taken from the total before the discount line is added, so the discount does not reduce its
    // own base.
    descuento = parametros.Descuento / 100 * cuota.Total();
  }
  AgregaLinea(cuota, concepto, -FRd(descuento, RConfig.Decimales), RConfig.Decimales);
}

void ImprimeRecibos(const TAlumno& alumno, const Parametros& parametros, const std::string& nombreDelDescuento) {
  const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
  if (!impresion) return;
  // The level is read once, from the year of the first fee, and used on every receipt; a range
  // across two years could print the wrong one.
  if (parametros.CInicial.Ciclo() != parametros.CFinal.Ciclo())
    return AvisaEnVentana({{6, 12, 75, 18}, " Las Cuotas a imprimir deben corresponder al mismo Ciclo Lect."});

  DatosDeRecibo datos{.Nivel = alumno.Info(parametros.CInicial.Ciclo()).Nivel, .Texto = LeeTexto()};
  // Asked once, so the same cheque and bank appear on each receipt of the range.
  InCheque(datos);
  Tarifario tarifario;
  Numerador recibos = parametros.Recibo.Numera();
  const auto numera = [&] {
    datos.Nro_Debito = kContadorDeDebitos.Toma();
    datos.Nro_Recibo = recibos.Siguiente();
  };
  for (Cuota cuota = parametros.CInicial; cuota <= parametros.CFinal; IncCuota(cuota)) {
    // Parada is tested first, so stopping does not take numbers for a receipt that will not be
    // printed. A failure to get the numbers also ends the range.
    if (Parada() || !IntentaConArchivos(numera)) break;
    CuotaLiquidada liquidada =
        tarifario.Liquida(alumno, cuota, {.valor = parametros.ValorCuota, .porcentaje = parametros.Porc_Pago});
    Descuenta(liquidada, parametros, nombreDelDescuento);
    datos.Cuota = cuota;
    // Both notes can appear together: half of fee 3 at the value of fee 5 of 2026 gives "PAGO
    // PARCIAL DE CUOTA (50.0000 %) [ 5/26].". In a range from 3 to 5 at that value, fee 5 itself
    // has no bracket.
    datos.Observ = LeyendaDePagoParcial(parametros.Porc_Pago) + LeyendaDeValor(cuota, parametros.ValorCuota);
    Impre_Recibo(alumno, liquidada, datos);
  }
}

}  // namespace

void ImprexLegajo() {
  const Ventana ventana({4, 3, 77, 23}, " Impresión de Recibos x Alumno "_cp);
  const std::string nombreDelDescuento = LeeCodigo()[ccDescto];
  FormaDePedido forma = EncabezadoDeAlumno(9);
  forma.exigeNivel = true;
  PedidoDeAlumno pedido(forma);
  while (true) {
    // Made anew each round, so a discount or percentage typed for one student does not carry over
    // to the next, and the receipt number is proposed again from the counter.
    Parametros parametros;
    if (!parametros.Recibo.Propone()) return;
    Form form;
    ArmaForm(form, parametros);
    form.Show();
    const std::optional<TAlumno> alumno = pedido.Pide();
    if (!alumno) return;
    MuestraTeclasDeLaForma("               ~F2~: Imprime Recibo                   ~ESC~: Sale");
    // ESC here only skips the printing and returns to the student prompt.
    if (form.Confirma()) ImprimeRecibos(*alumno, parametros, nombreDelDescuento);
  }
}

}  // namespace tizaro
