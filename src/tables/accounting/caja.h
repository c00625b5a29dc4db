// CAJA: the school's cash movements that are typed by hand.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/fechas.h"

namespace tizaro {

struct RCajaTipo {
  int Nro_Mov = 0;  // given by IxGrabaCaja
  FechaTipo Fecha = 0;
  int NLeg = 0;
  std::string Desc;
  char Ing_Egr = ' ';  // 'I' income, 'E' expense
  double Importe = 0;

  static constexpr IndiceTipo kClave{0, &RCajaTipo::Nro_Mov};
  bool operator==(const RCajaTipo&) const = default;
};

inline constexpr auto IdxCajaNro = RCajaTipo::kClave;
inline constexpr IndiceTipo IdxCajaFecha{1, &RCajaTipo::Fecha};

extern Tabla<RCajaTipo> Caja;

// Inserts the movement under the next free number.
bool IxGrabaCaja(RCajaTipo movimiento);

}  // namespace tizaro
