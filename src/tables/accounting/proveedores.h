// PROVE: the suppliers.
#pragma once

#include <string>

#include "tables/tabla.h"

namespace tizaro {

struct RProveTipo {
  // A voucher header uses 0 for no supplier, so a real supplier needs another number.
  int Numero = 0;
  std::string RSocial;
  std::string Fantasia;
  std::string Domicilio;
  std::string Te;
  // Held as a number, so a postal code with letters has no place here and leading zeros are lost.
  int CPostal = 0;
  std::string Localidad;
  std::string Pcia;
  std::string Cuit;
  std::string IBrutos;
  std::string Gerente;
  std::string Supervisor;
  std::string Vendedor;
  std::string TeVend;
  double Saldo_Ini = 0;

  static constexpr IndiceTipo kClave{0, &RProveTipo::Numero};
  bool operator==(const RProveTipo&) const = default;
};

inline constexpr auto ProveNumero = RProveTipo::kClave;
// Orders suppliers by name; it is not the key, which is Numero alone.
inline constexpr IndiceTipo ProveRSocial{1, &RProveTipo::RSocial};

extern Tabla<RProveTipo> Prove;

}  // namespace tizaro
