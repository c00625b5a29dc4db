// ARANCEL, MATERIAS, VENCTO and CTAALIAS: each fee's amounts, item names, due dates and alias.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/cuota.h"
#include "util/fechas.h"
#include "util/vector.h"

namespace tizaro {

// How many items make up a fee.
inline constexpr int kItemsDeCuota = 15;

struct RArancelTipo {
  CuotaTipo Cuota;
  int Nivel = 0;
  Vector<double, 1, kItemsDeCuota> Importe;

  static constexpr IndiceTipo kClave{0, &RArancelTipo::Cuota, &RArancelTipo::Nivel};
  bool operator==(const RArancelTipo&) const = default;
};

using MateriasTipo = Vector<std::string, 1, kItemsDeCuota>;

struct RMateriaTipo {
  CuotaTipo Cuota;
  int Nivel = 0;
  MateriasTipo Nombre;

  static constexpr IndiceTipo kClave{0, &RMateriaTipo::Cuota, &RMateriaTipo::Nivel};
  bool operator==(const RMateriaTipo&) const = default;
};

struct VctoTipo {
  FechaTipo Fecha = 0;
  double Recgo = 0;  // surcharge, in percent

  bool operator==(const VctoTipo&) const = default;
};

// The three due dates, then the date on which the billing run charges the fee.
inline constexpr int kFechasDeCuota = 4;
using VencimientoTipo = Vector<VctoTipo, 1, kFechasDeCuota>;

struct RVctoTipo {
  CuotaTipo Cuota;
  VencimientoTipo Vcto;

  static constexpr IndiceTipo kClave{0, &RVctoTipo::Cuota};
  bool operator==(const RVctoTipo&) const = default;
};

struct RCAliasTipo {
  CuotaTipo Cuota;
  std::string Alias;

  static constexpr IndiceTipo kClave{0, &RCAliasTipo::Cuota};
  bool operator==(const RCAliasTipo&) const = default;
};

extern Tabla<RArancelTipo> Arancel;
extern Tabla<RMateriaTipo> Materia;
extern Tabla<RVctoTipo> Vcto;
extern Tabla<RCAliasTipo> CAlias;

}  // namespace tizaro
