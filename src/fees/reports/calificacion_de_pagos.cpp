/*
 * Scores each student's fees by how early or late they were paid and prints them on one line with
 * their average. CalificaPagos asks for the parameters, takes the printer and hands each student
 * of the grade range to Agrega, which prints what Califica makes of the account. The cut dates are
 * worked out once per fee in the constructor and then serve all students. Puntaje decides from the
 * fee's state whether there is a score, and GetPuntaje turns a payment date into points.
 */
#include "fees/reports/calificacion_de_pagos.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "fees/calc/tarifario.h"
#include "fees/reports/cuotas_por_grado.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/listado.h"
#include "util/numeros.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// The days must go down and position 9 must stay the due date, because GetPuntaje walks the cuts
// from the last entry back and takes the position for the score.
constexpr std::array<int, 10> kDias = {120, 90, 60, 30, 20, 10, 5, 1, 0, -10};
// A payment before the due date, or on it, scores a whole number; a later one loses points day by day.
constexpr int kPuntajeMaximo = 11;
constexpr int kPuntajeAlVencimiento = 9;
constexpr double kPuntajeSinCargo = 10;
// A higher score shows as "10+", so that every cell keeps to its six columns.
constexpr double kMayorEscrito = 10;

constexpr int kAncho = 136;
constexpr int kAnchoDeCelda = 6;
constexpr int kUltimaCuotaDelEncabezado = 11;
const std::string kSinCelda = Spc(kAnchoDeCelda);

// Weighs each score by its share of the charge, so an unpaid rest counts as 0: of 100 charged, 60
// paid at 10 points gives 6, and another 40 at 8.75 brings it to 9.5. The ccDebito must exist;
// Puntaje rules out a zero amount before calling.
double PuntajePonderado(std::span<const RCCTipo> movimientos, const Cortes& cortes) {
  const double debito = BuscaCodigo(movimientos, ccDebito)->Importe;
  const auto primero = std::ranges::find_if(movimientos, [](const RCCTipo& movimiento) {
    return movimiento.Codigo == ccParcial || movimiento.Codigo == ccSaldo;
  });
  double puntaje = 0;
  // The codes are not looked at again from here on, so nothing but payments may follow the first
  // one in part.
  for (auto movimiento = primero; movimiento != movimientos.end(); ++movimiento)
    puntaje += GetPuntaje(cortes, movimiento->Fecha) * movimiento->Importe / debito;
  return puntaje;
}

// The six columns of a fee.
std::string Celda(TipoPago pago, std::optional<double> puntaje) {
  if (!puntaje) return pago == TipoPago::Pospuesta ? "   X  " : kSinCelda;
  const std::string celda = *puntaje > kMayorEscrito ? "  10+ " : std::string(Using(*puntaje, kAnchoDeCelda, 1));
  return pago == TipoPago::Parcial ? SbOn + celda + SbOff : celda;
}

struct Renglon {
  std::string celdas;
  double promedio = 0;
  bool conCuotas = false;  // some fee of the range was charged
  bool debe = false;
};

class Calificacion {
 public:
  explicit Calificacion(const ParametrosDeCuotas& parametros)
      : parametros_(parametros),
        cuotas_(CuotasPedidas(parametros)),
        listado_({.encabezado = [this](int hoja) { Encabezamiento(hoja); }}) {
    for (const Cuota cuota : cuotas_) cortes_[cuota] = CortesDe(LeeVcto(cuota).OVacio(1).Fecha);
  }

  void Agrega(const TAlumno& alumno) {
    const Renglon renglon = Califica(LeeCtaCte(alumno, parametros_.DCuota, parametros_.HCuota));
    if (!renglon.conCuotas || (renglon.debe && !parametros_.ListaDeudores)) return;
    // Students left out have already returned, so comienzo_ puts the family's number on the first
    // line really printed. Starting at fee 3, the cells begin at column 44 + 6 * 3 = 62.
    std::string linea = comienzo_(alumno, kColumnaDeCuotaCero + kAnchoDeCelda * parametros_.DCuota.Nro());
    // The averages stand in one column, after that of fee 11.
    linea += renglon.celdas;
    linea += Spc(kAnchoDeCelda * (kUltimaCuotaDelEncabezado - parametros_.HCuota.Nro()));
    listado_.Linea(linea + Using(renglon.promedio, 7, 2));
  }

  static void Cierra() { Print(CondOff + FF); }

 private:
  Renglon Califica(const CtaCteDeAlumno& cuenta) const {
    Renglon renglon;
    std::vector<double> puntajes;
    for (const Cuota cuota : cuotas_) {
      const TipoPago pago = Pago_Cuota(cuenta, cuota, hoy_);
      std::optional<double> puntaje = Puntaje(pago, cuenta.De(cuota), cortes_.at(cuota));
      if (puntaje) {
        // The average uses the rounded figure, though an 11 written as "10+" still counts as 11. A
        // fee without a score stays out of the divisor, while an owed one enters it: 10, none and
        // 0 average 5.
        puntaje = FRd(*puntaje, 1);
        puntajes.push_back(*puntaje);
      }
      renglon.celdas += Celda(pago, puntaje);
      renglon.conCuotas = renglon.conCuotas || pago != TipoPago::Baja;
      renglon.debe = renglon.debe || EsDeuda(pago);
    }
    if (!puntajes.empty())
      renglon.promedio = std::accumulate(puntajes.begin(), puntajes.end(), 0.0) / static_cast<double>(puntajes.size());
    return renglon;
  }

  void Encabezamiento(int hoja) const {
    Println(PicaOn + CondOn + LineaDeTitulo("INFORME DE CALIFICACION DE PAGOS  --  %-31s%s - Hoja Nro.: %d", hoja));
    EntreRayas(kAncho, {Centrado(DHGradoStr(parametros_.DGrado, parametros_.HGrado, HastaSinGrado::ElUltimo), kAncho),
                        "Flia/Niv/Leg. Apellido y Nombre      Cuotas:    0     1     2     3     4     5     6     7  "
                        "   8     9    10    11  Prom."});
  }

  const ParametrosDeCuotas& parametros_;
  std::vector<Cuota> cuotas_;
  std::map<Cuota, std::optional<Cortes>> cortes_;
  Listado listado_;
  Fecha hoy_ = GetFecha();
  ComienzoDeRenglon comienzo_;
};

}  // namespace

std::optional<Cortes> CortesDe(Fecha vencimiento) {
  if (vencimiento == 0) return std::nullopt;
  Cortes cortes;
  std::ranges::transform(kDias, cortes.begin(), [vencimiento](int dias) { return DiaHabil(vencimiento, dias); });
  return cortes;
}

double GetPuntaje(const Cortes& cortes, Fecha pago) {
  const auto corte = [&cortes](int k) { return cortes[k - 1]; };
  // Paid three days late with no weekend in the way, a fee has passed cuts 10, 9 and 8 but not 7,
  // so j is 8. From day 1 to day 5 there are 4 days, and the score is 9 - (2 + 1) / 4 = 8.25.
  int j = kPuntajeMaximo;
  while (j > 1 && corte(j - 1) <= pago) --j;
  // Must come before the interval is measured: with j at 11 or 1, corte(j) or corte(j - 1) would
  // read outside the array.
  if (j >= kPuntajeAlVencimiento || j == 1) return j;
  // Cut j - 1 is later than the payment and cut j is not, so the interval is never empty.
  const int largo = RestaDias(corte(j - 1), corte(j));
  return j + 1 - static_cast<double>(RestaDias(pago, corte(j)) + 1) / largo;
}

std::optional<double> Puntaje(TipoPago pago, std::span<const RCCTipo> movimientos,
                              const std::optional<Cortes>& cortes) {
  switch (pago) {
    case TipoPago::Baja:
    case TipoPago::Pospuesta: return std::nullopt;
    case TipoPago::Impaga:
    case TipoPago::Vencida: return 0;
    case TipoPago::Parcial:
    case TipoPago::Total: break;
  }
  if (const RCCTipo* total = BuscaCodigo(movimientos, ccPago)) {
    if (!cortes) return std::nullopt;
    return GetPuntaje(*cortes, total->Fecha);
  }
  if (isCero(BuscaCodigo(movimientos, ccDebito)->Importe)) return kPuntajeSinCargo;
  if (!cortes) return std::nullopt;
  return PuntajePonderado(movimientos, *cortes);
}

void CalificaPagos() {
  const Ventana ventana({4, 10, 77, 23}, " Informe de Calificación de Pagos "_cp);
  ParametrosDeCuotas parametros;
  const FormaDeCuotas forma{.conDeudores = true, .avisaCiclos = [] {
                              Mensaje(" ERROR ", " Las Cuotas deben corresponder al mismo Ciclo Lectivo.");
                            }};
  if (!InParametros(parametros, forma)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Calificacion calificacion(parametros);
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // Leaves only the loop, so a stopped report still gets its CondOff and form feed from Cierra.
    if (ImpreParada()) break;
    if (EnGrados(alumno, parametros)) calificacion.Agrega(alumno);
  }
  Calificacion::Cierra();
}

}  // namespace tizaro
