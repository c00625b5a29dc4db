// The school's prices, read from the tables and applied to a student.
//
//   Tarifario tarifario;
//   const double debito = tarifario.Liquida(alumno, cuota).Total();
//   const CuotaLiquidada saldo = tarifario.Liquida(alumno, cuota, {.valor = otra, .porcentaje = 40});
#pragma once

#include <map>
#include <optional>

#include "fees/calc/calculo.h"
#include "school/settings/materias.h"
#include "tables/students/alumno.h"
#include "workstation/master.h"

namespace tizaro {

// By level. OVacio gives the zeros of a student who has none.
using Arancel_Cuota = Vector<Arancel_Materia, 1, kNiveles>;

// All zero for a fee that has no amounts for level 1.
Arancel_Cuota LeeArancel(Cuota cuota);
// No dates for a fee that was never saved.
VencimientoTipo LeeVcto(Cuota cuota);

// How a fee is priced, where it is not simply the whole fee at its own value.
struct Condiciones {
  std::optional<Cuota> valor;                   // the fee whose amounts and due dates apply; the names stay
  std::optional<VencimientoTipo> vencimientos;  // in place of that fee's
  double porcentaje = kCuotaEntera;
  bool conDescuento = false;  // with the discounts for paying on time, if TieneDescto
  std::optional<int> ciclo;   // the year of the student's level and billing code, if not the fee's
};

// Reads the scholarships at once and each fee's prices when first needed, and keeps them. Make one for each report or
// payment, so that the next one sees what another workstation has changed.
class Tarifario {
 public:
  CuotaLiquidada Liquida(const TAlumno& alumno, Cuota cuota, const Condiciones& condiciones = {});

  // The item names of `cuota` with the amounts and dates of `valor`. A level outside 1 to 4 has only the dates.
  Tarifa TarifaDe(int nivel, Cuota cuota, Cuota valor);
  const VencimientoTipo& Vencimientos(Cuota cuota) { return PreciosDe(cuota).vencimientos; }
  const RBecaTipo& Becas() const { return becas_; }

 private:
  struct Precios {
    Arancel_Cuota aranceles;
    MateriasPorNivel materias;
    VencimientoTipo vencimientos;
  };

  const Precios& PreciosDe(Cuota cuota);

  RBecaTipo becas_ = LeeBeca();
  std::map<Cuota, Precios> precios_;
};

// The student's billing code for the fee, in the fee's own year.
std::string CodigoDeCuota(const TAlumno& alumno, Cuota cuota);

}  // namespace tizaro
