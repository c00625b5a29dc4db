/*
 * Shows or prints an account statement with a running balance, for one student or for the whole
 * family. Resumen_Cuenta repeats the form and the student request until the user leaves or
 * ImprimeResumen returns false. ImprimeResumen adds each movement to DebeYHaber and lists those
 * from the start date on, so the first line's balance already includes what came before it.
 */
#include "fees/reports/resumen_de_cuenta.h"

#include "fees/billing/encabezado_de_alumno.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/listado.h"
#include "util/contador.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr char kPorPantalla = 'P';
constexpr int kAnchoDeAlumno = 96;
constexpr int kAnchoDeFamilia = 132;
constexpr int kAnchoDeNombre = 31;
constexpr int kAnchoDeImporte = 12;

struct Parametros {
  Fecha FInicial = 0;
  Fecha FFinal = 0;  // none: to the last movement
  bool xFlia = false;
  char Impre = kPorPantalla;
};

// Each side is rounded as it grows.
class DebeYHaber {
 public:
  void Acumula(const RCCTipo& movimiento) {
    // Codes below ccPago go to the debit side and the rest to the credit side. LineaDeMovimiento
    // picks its column by the same test, so the two must change together.
    double& lado = movimiento.Codigo < ccPago ? debe_ : haber_;
    lado = FRd(lado + movimiento.Importe, RConfig.Decimales);
  }
  double Saldo() const { return FRd(debe_ - haber_, RConfig.Decimales); }

 private:
  double debe_ = 0;
  double haber_ = 0;
};

// There is only one: the statement runs on over the perforation.
void Encabezamiento(const TAlumno& alumno, bool deFamilia) {
  Println(EliteOn + CondOff + "RESUMEN DE CTA. CTE. --  " + UsingS(RMaster.Nombre, 35) +
          Spc(deFamilia ? kAnchoDeNombre : 0) + MFecha(GetFecha()) + "   -   Hoja Nro.: 1");
  if (deFamilia) {
    Print(PicaOn + CondOn);
    EntreRayas(kAnchoDeFamilia, {"Familia: " + StrL(alumno.NFlia, 4),
                                 "  Fecha   Concepto                  Nro.Comprobante Alumno                           "
                                 "      Debe         Haber         Saldo"});
  } else {
    EntreRayas(kAnchoDeAlumno,
               {FormatStr("Alumno : %s, Legajo Nro. %d, %s.", alumno.Nombre, alumno.Info(Ciclo_Actual).Legajo,
                          NombreDeNivel(alumno.Info(Ciclo_Actual).Nivel)),
                "  Fecha   Concepto                  Nro.Comprobante         Debe         Haber         Saldo"});
  }
}

std::string NombreDe(DocTipo documento) {
  const auto alumno = Alumno.Busca(documento, {Al_Parcial | AL_CicloActual, Ciclo_Actual});
  // A student who is not found leaves the name blank, and the movement is still printed.
  return alumno ? alumno->Nombre : "";
}

std::string LineaDeMovimiento(const RCCTipo& movimiento, const RCodigoTipo& nombres, double saldo, bool deFamilia) {
  // Debits, and movements without a receipt, show the debit number instead.
  const bool conRecibo = movimiento.Codigo != ccDebito && movimiento.RecNro != 0;
  const Cifra importe = Using(movimiento.Importe, kAnchoDeImporte, RConfig.Decimales);
  // Stands in for the side without an amount, so the balance stays in its column.
  const std::string vacio = Spc(kAnchoDeImporte);
  return " " + MFecha(movimiento.Fecha) + " " +
         UsingS(nombres.OVacio(movimiento.Codigo) + " " + MCuota(movimiento.Cuota), 28) +
         (conRecibo ? MRec(static_cast<int>(movimiento.RecNro)) : StrL(movimiento.NDebito, 13)) + " " +
         (deFamilia ? UsingS(NombreDe(movimiento.Doc), kAnchoDeNombre) : "") + Spc(2) +
         (movimiento.Codigo < ccPago ? importe + vacio : vacio + importe) + Spc(3) +
         Using(saldo, kAnchoDeImporte, RConfig.Decimales);
}

// False when the user gave up on the printer.
bool ImprimeResumen(const TAlumno& alumno, const Parametros& parametros) {
  const Impresion impresion =
      parametros.Impre == kPorPantalla ? ImpresionEnVisor(" Resumen de Deuda ") : ImpresionDirecta();
  if (!impresion) return false;
  const RCodigoTipo nombres = LeeCodigo();
  // The heading callback holds references to both arguments, which outlive the listing.
  Listado listado({.lineas = kSinSaltoDeHoja, .encabezado = [&](int) { Encabezamiento(alumno, parametros.xFlia); }});
  // Called before the first movement, so the heading comes out even when no movement falls between
  // the dates.
  listado.HaceLugar();
  DebeYHaber cuenta;
  for (const RCCTipo& movimiento : parametros.xFlia ? CC.Por(IdxCCFlia).Con(alumno.NFlia) : CC.Con(alumno.Doc)) {
    // Stops at the first later movement, which relies on both the student's and the family's
    // movements coming by date.
    if (parametros.FFinal != 0 && movimiento.Fecha > parametros.FFinal) break;
    // Added before the start date is tested: with a debit of 100 before that date and a payment of
    // 40 after it, the first printed line shows 60.
    cuenta.Acumula(movimiento);
    // When the listing refuses a line, the statement ends without its closing rule, and true takes
    // the user back to the form.
    if (movimiento.Fecha >= parametros.FInicial &&
        !listado.Linea(LineaDeMovimiento(movimiento, nombres, cuenta.Saldo(), parametros.xFlia)))
      return true;
  }
  Print(Cadena(parametros.xFlia ? kAnchoDeFamilia : kAnchoDeAlumno, '-') + FF);
  return true;
}

}  // namespace

void Resumen_Cuenta() {
  const Ventana ventana({4, 3, 77, 24}, " Resumen de Cuenta Corriente ");
  PedidoDeAlumno pedido(EncabezadoDeAlumno(10));
  while (true) {
    // Built anew on each round, so the dates and the choice of output return to their defaults for
    // the next student.
    Parametros parametros;
    Form form;
    form.Add<FDate>({2, 12}, " Desde Fecha     : ", parametros.FInicial);
    form.Add<FDate>({2, 13}, " Hasta Fecha     : ", parametros.FFinal);
    form.Add<TCheck>({2, 15}, " Imprime Familia Completa  ", parametros.xFlia, TCheck::kTrasElTitulo);
    form.Add<FChar>({2, 17}, " Pant./Impresora : ", parametros.Impre, "PpIi");
    form.Show();
    const std::optional<TAlumno> alumno = pedido.Pide();
    if (!alumno) return;
    MuestraTeclasDeLaForma("             ~F2~:Comienza Listado                  ~ESC~:Sale            ");
    // Leaving the form unconfirmed prints nothing and goes round to ask for a student again.
    if (form.Confirma() && !ImprimeResumen(*alumno, parametros)) return;
  }
}

}  // namespace tizaro
