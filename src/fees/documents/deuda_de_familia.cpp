/*
 * Works out what each fee of a family still owes and runs the screen that lists those fees.
 * LeeRecs splits the account movements into groups, one per student and fee; Adeudada turns a
 * group into a balance or drops it, and Completa adds the student's data, the further amounts and
 * any promise of payment. Analisis takes a family under lock, asks for the parameters, reads the
 * list and lets the user edit it, then lets the family go. The parameters must be settled before
 * the reading, because the amounts are worked out once, there. In one mode the list leads to the
 * document calculation, in the other the chosen fees go back to the caller.
 */
#include "fees/documents/deuda_de_familia.h"

#include <algorithm>

#include "fees/calc/actualizacion.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "fees/documents/calculo_impreso.h"
#include "fees/documents/familia_bloqueada.h"
#include "shapes/avisos.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/promesas.h"
#include "ui/editor.h"
#include "ui/forms/form.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/memo.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// Balances are rounded to this many decimals before they are compared with zero, so that a
// remainder of floating-point sums is not listed as a debt.
constexpr int kDecimalesDeSaldo = 5;
constexpr FormaDeLista kForma{.Y = 6, .MaxX = 78, .MaxY = 11};

// A fee is told apart by student and fee together: the same fee of two siblings makes two debts.
bool MismaCuota(const RCCTipo& uno, const RCCTipo& otro) { return uno.Doc == otro.Doc && uno.Cuota == otro.Cuota; }

// The fee of one student whose movements these are, when it still owes.
std::optional<TPagoCtaRec> Adeudada(int familia, std::span<const RCCTipo> movimientos) {
  // The group must open with its charge, and must not be empty. LeeRecs sees to the second: each
  // group holds at least the movement it starts from.
  const RCCTipo& debito = movimientos.front();
  if (debito.Codigo != ccDebito || debito.Importe == 0) return std::nullopt;
  const SaldoDeCuota saldo = CheqSaldo(movimientos);
  // A balance of 0.000004 rounds to 0 and is dropped, and so is one in the family's favour.
  if (FRd(saldo.Saldo, kDecimalesDeSaldo) <= 0) return std::nullopt;
  // With a charge of 100, a balance of 100 gives esImpaga and one of 60 gives esParcial.
  return TPagoCtaRec{.NFlia = familia,
                     .Doc = debito.Doc,
                     .Cuota = debito.Cuota,
                     .Porc_Pago = saldo.Porc_Pago,
                     .Importe = saldo.Saldo,
                     .Estado = isCero(saldo.Saldo - saldo.Imp_Debito) ? esImpaga : esParcial};
}

// Works on a record already filled by Adeudada: the fee, the balance and the share still owed are
// read from it here. The promise comes last because it replaces the state.
void Completa(TPagoCtaRec& cuota, const TPagoCtaParamRec& parametros, Tarifario& tarifario) {
  const std::optional<TAlumno> alumno = Alumno.Busca(cuota.Doc, {Al_Completo, Ciclo_Actual});
  if (alumno) {
    cuota.Niv = alumno->Info(Ciclo_Actual).Nivel;
    cuota.Leg = alumno->Info(Ciclo_Actual).Legajo;
    cuota.Nom = alumno->Nombre;
  } else {
    // Niv and Leg stay at 0, and LineaDeCuota goes by that to show the document number.
    cuota.Nom = "*** ERROR !!: NO EXISTE ***";
  }
  const ReglaDeActualizacion regla{.actualiza = isCheck(parametros.Actual),
                                   .aValor = parametros.AValor,
                                   .recargo = parametros.Recargo == 'S',
                                   .intDiario = parametros.IntDiario,
                                   .aFecha = parametros.AFecha,
                                   .moraDesdeElValor = true,
                                   .decimales = RConfig.Decimales};
  const CuotaAdeudada adeudada{.cuota = cuota.Cuota,
                               .saldo = cuota.Importe,
                               .vencimiento = tarifario.Vencimientos(cuota.Cuota)[1].Fecha,
                               .vencimientoDelValor = tarifario.Vencimientos(parametros.AValor)[1].Fecha};
  // A student who is gone, or had no level in the fee's year, has no prices to update to.
  const auto cargo = [&]() -> std::optional<double> {
    // The level looked at is that of the fee's own year, while Niv above is this year's: a student
    // enrolled now may still have no price for an older fee.
    if (!alumno || alumno->Info(cuota.Cuota.Ciclo()).Nivel == 0) return std::nullopt;
    // The share still owed goes along, so a fee half paid is priced for the half that remains.
    return tarifario.Liquida(*alumno, cuota.Cuota, {.valor = parametros.AValor, .porcentaje = cuota.Porc_Pago}).Total();
  };
  const DeudaActualizada deuda = ActualizaDeuda(regla, adeudada, cargo);
  cuota.Actual = deuda.actual;
  cuota.Mora = deuda.mora;
  // A promise overrides unpaid and partly paid alike. Promised for the 10th, the fee is still
  // esPospuesta on the 10th and becomes esVencida on the 11th.
  if (const std::optional<RPromeTipo> promesa = Prome.Busca(cuota.NFlia, cuota.Doc, cuota.Cuota)) {
    cuota.PosFecha = promesa->Fecha;
    cuota.Estado = GetFecha() > promesa->Fecha ? esVencida : esPospuesta;
  }
}

// The texts are indexed by EstadoDeCuota, so both must keep the same order; a value outside the
// range gives an empty text.
std::string EstadoStr(int estado) {
  static constexpr const char* kEstados[] = {"Pospuesta", "Vencida", "Impaga", "Parcial"};
  return estado >= 0 && estado <= esParcial ? kEstados[estado] : "";
}

// A student who is gone shows his document number in place of his level and number.
std::string LineaDeCuota(const TPagoCtaRec& cuota) {
  const int decimales = RConfig.Decimales;
  // Both forms take 11 columns, 2+1+2+4+2 or 1+9+1, so the names stay aligned. The remainders keep
  // the last digits: level 12 shows as 2 and number 12345 as 2345.
  const std::string quien = cuota.Niv != 0 ? "  " + StrL(cuota.Niv % 10, 1) + "  " + StrL(cuota.Leg % 10000, 4) + "  "
                                           : " " + StrL(cuota.Doc.Numero % 1'000'000'000, 9) + " ";
  return quien + UsingS(cuota.Nom, 25) + " " + NroYCiclo(cuota.Cuota) + " " + Using(cuota.Importe, 11, decimales) +
         " " + Using(cuota.Deuda(), 11, decimales) + " " + UsingS(EstadoStr(cuota.Estado), 6) + " ";
}

// The form edits a copy, so leaving without confirming keeps the caller's values whole.
bool InParametros(TPagoCtaParamRec& parametros) {
  const Ventana ventana({4, 7, 77, 17}, " Parámetros de Actualización "_cp);
  TPagoCtaParamRec copia = parametros;
  Form form;
  form.Add<FChar>({2, 2}, " Actualiza x Cuota (S/N): ", copia.Actual, "SN");
  form.Add<TCuota>({40, 2}, "A Valor Cuota Nro.: ", copia.AValor);
  form.Add<FChar>({2, 4}, " Actualiza x Mora  (S/N): ", copia.Recargo, "SN");
  form.Add<FDate>({2, 5}, " Actualiza a Fecha      : ", copia.AFecha);
  form.Add<FReal>({40, 5}, "Interés Diario    : "_cp, copia.IntDiario, 8, 5);
  WriteCStr({1, 8}, "            ~F2~: Confirma                    ~ESC~:Sale", kNormal, kNormal);
  if (!form.Confirma()) return false;
  copia.IntDiario = FRd(copia.IntDiario, 5);
  parametros = copia;
  return true;
}

// moDocumento opens CalcDocs from the list and goes on to another family; moDeuda ends once fees
// are taken.
enum class Modo { moDocumento, moDeuda };

// The constructor draws the fixed part of the screen, so the window must be open before the object
// is made. The family field writes into familia_, and the list works directly on cuotas_, where
// the marks are kept.
class Analisis {
 public:
  explicit Analisis(Modo modo) : modo_(modo) { Dibuja(); }
  // True when the cashier takes fees from a family.
  bool Corre(TPagoCtaCol* destino);

 private:
  void Dibuja() const;
  bool EditaLista(TPagoCtaCol* destino);
  void EditaObservacionesDeFamilia() const;

  Modo modo_;
  int familia_ = 0;
  TPagoCtaParamRec parametros_;
  std::vector<TPagoCtaRec> cuotas_;
  // Holds the family from the moment its number is accepted until its list is closed.
  FamiliaBloqueada bloqueada_;
};

void Analisis::Dibuja() const {
  Regla(3);
  WriteStr({1, 4}, "Niv/Legajo   Apellido y Nombre        Cuota  Importe       Total ");
  Regla(5);
  Regla(18);
  Regla(20);
  WriteStr({60, 19}, "Total:");
  WriteCStr({1, 21}, " ~\x18\x19 PgUp PgDn~: Mueve  ~ESPACIO~: Selecciona ~F8~: Observaciones  ~ESC~ : Sale");
}

// ESC at the family number is the way out without fees. In moDocumento it is the sole way out,
// since EditaLista then returns false.
bool Analisis::Corre(TPagoCtaCol* destino) {
  Form form(Fin_Enter);
  form.Add<FWord>({2, 2}, " Nro. de Familia : ", familia_, 1, 9999).Valida([this](int numero) {
    return bloqueada_.Valida(numero, {27, 2});
  });
  while (true) {
    familia_ = 0;
    form.Show();
    if (form.Edit() == CEsc) return false;
    // Set anew for each family, so what was typed for one does not reach the next.
    parametros_ = ParametrosPorDefecto();
    // The answer is not looked at: leaving the window with ESC goes on with the default
    // parameters.
    InParametros(parametros_);
    {
      // The braces end the notice's life before the list is drawn.
      const Ventana aviso = ShowMsg("Analizando Cuenta Corriente ~~~");
      cuotas_ = LeeRecs(familia_, parametros_);
    }
    const bool tomadas = EditaLista(destino);
    // The chosen fees are already copied to `destino`. Showing the emptied list wipes the family's
    // rows from the screen.
    cuotas_.clear();
    Lista<TPagoCtaRec>(kForma, cuotas_, LineaDeCuota).Muestra();
    bloqueada_.Suelta();
    MarcaBloqueo(false);
    WriteStr({27, 2}, Spc(50));
    if (tomadas) return true;
  }
}

bool Analisis::EditaLista(TPagoCtaCol* destino) {
  // Everything starts marked, so the first total shown is the whole debt.
  for (TPagoCtaRec& cuota : cuotas_) cuota.Marcado = true;
  Lista<TPagoCtaRec> lista(kForma, cuotas_, LineaDeCuota);
  lista.ConMarcas(&TPagoCtaRec::Marcado);
  lista.AlMostrar([this] { WriteStr({68, 19}, Using(GetImpTotal(cuotas_), 10, 2), kBrillante); });
  lista.AlPulsar(CF8, [this] { EditaObservacionesDeFamilia(); });
  if (modo_ == Modo::moDocumento) {
    // With nothing marked the total is 0 and Enter does not open the calculation.
    lista.AlPulsar(CEnter, [this] {
      if (GetImpTotal(cuotas_) != 0) CalcDocs(familia_, parametros_, cuotas_);
    });
    lista.Edita();
    return false;
  }
  lista.AlElegir([&lista](TPagoCtaRec&) { lista.Acepta(); });
  // `destino` is touched after this point, so a list left without accepting changes nothing for
  // the caller.
  if (!lista.Edita()) return false;
  destino->RParam = parametros_;
  destino->Cuotas.clear();
  std::ranges::copy_if(cuotas_, std::back_inserter(destino->Cuotas), &TPagoCtaRec::Marcado);
  // This row goes in with Marcado still false, and GetImpTotal does not count such rows.
  if (destino->Cuotas.empty()) destino->Cuotas.push_back(lista.Actual());
  return true;
}

void Analisis::EditaObservacionesDeFamilia() const {
  // The text is written back when the editor ends with CSave; after any other ending the && stops
  // before the write.
  std::vector<std::string> lineas = LineasDeMemo(LeeObsFlia(familia_));
  if (EditaObservaciones(lineas, "     ~F2~: Graba Observaciones              ~ESC~: Sale") == CSave &&
      !GrabaObsFlia(familia_, MemoDeLineas(lineas)))
    Mensaje(" ATENCION !! ", "Imposible de Grabar !!!!!");
}

}  // namespace

// The fields not named keep the defaults of the struct: no update, arrears asked for, and a daily
// interest of 0.
TPagoCtaParamRec ParametrosPorDefecto() { return {.AValor = Cuota::DelCiclo(0, Ciclo_Actual), .AFecha = GetFecha()}; }

std::vector<TPagoCtaRec> LeeRecs(int familia, const TPagoCtaParamRec& parametros) {
  // The loop below joins neighbours and nothing else, so the movements of one fee must come out of
  // this order together.
  const std::vector<RCCTipo> movimientos = OrdenaPorCuota(CC.Por(IdxCCFlia).Con(familia).Lista());
  Tarifario tarifario;
  std::vector<TPagoCtaRec> cuotas;
  for (auto inicio = movimientos.begin(); inicio != movimientos.end();) {
    // Finds the first movement of another fee. For a student's fees 3, 3, 4 the groups are {3, 3}
    // and {4}. The first movement matches itself, so `fin` is past `inicio` and the loop moves on.
    const auto fin = std::find_if(inicio, movimientos.end(), [&](const RCCTipo& m) { return !MismaCuota(m, *inicio); });
    if (std::optional<TPagoCtaRec> cuota = Adeudada(familia, {inicio, fin})) {
      Completa(*cuota, parametros, tarifario);
      cuotas.push_back(std::move(*cuota));
    }
    inicio = fin;
  }
  // Sorted after Completa, which may still change the state. The order of the states is that of
  // their values, 0 to 3.
  std::ranges::stable_sort(cuotas, {},
                           [](const TPagoCtaRec& cuota) { return std::tuple(cuota.Estado, cuota.Doc, cuota.Cuota); });
  return cuotas;
}

double GetImpTotal(const std::vector<TPagoCtaRec>& cuotas) {
  double total = 0;
  for (const TPagoCtaRec& cuota : cuotas)
    if (cuota.Marcado) total += cuota.Deuda();
  return total;
}

// The null destination is never reached, because EditaLista returns before using it in this mode.
void CalcDocumentos() {
  const Ventana ventana({1, 2, 80, 24}, " Cálculo de Documentos "_cp);
  Analisis(Modo::moDocumento).Corre(nullptr);
}

bool DeudaxFamilia(TPagoCtaCol& cuotas) {
  const Ventana ventana({1, 2, 80, 24}, " Impresión de Recibos: Deuda por Familia "_cp);
  return Analisis(Modo::moDeuda).Corre(&cuotas);
}

}  // namespace tizaro
