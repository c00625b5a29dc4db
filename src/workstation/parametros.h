// The small parameter files: scholarships, the names of movement codes and payment places, and the school year.
#pragma once

#include <string>
#include <string_view>

#include "util/cuota.h"
#include "util/vector.h"

namespace tizaro {

struct Beca {
  double Porc = 0;
  std::string Desc;

  bool operator==(const Beca&) const = default;
};

struct RBecaTipo {
  Vector<Beca, 1, CodigosDeBecas.size()> FBecas;

  // In either letter case; 0 and empty for a character that is no scholarship code.
  double Porc(char codBeca) const;
  std::string Desc(char codBeca) const;
};

// "Becas.dat" in the data folder.
RBecaTipo LeeBeca();
void GrabaBeca(const RBecaTipo& becas);

// The names of the current account's movement codes: "Codigos.dat" in the data folder.
inline constexpr int MaxNroCodigo = 13;
using RCodigoTipo = Vector<std::string, 0, MaxNroCodigo>;
RCodigoTipo LeeCodigo();
void GrabaCodigo(const RCodigoTipo& nombres);

// The names of the places of payment: "LuPagos.dat" in the data folder. The program gives four of them a meaning.
inline constexpr int lpBanco = 1;
inline constexpr int lpCaja = 2;
inline constexpr int lpDebAuto = 3;
inline constexpr int lpDocumento = 4;
inline constexpr int MaxLuPago = 9;
using RLuPagoTipo = Vector<std::string, 0, MaxLuPago>;
RLuPagoTipo LeeLuPago();
void GrabaLuPago(const RLuPagoTipo& lugares);

// The workstation's school year in four digits, 0 while none is set: "Ciclo.Lec" in its own folder.
int LeeCLectivo();
void GrabaCLectivo(int anio);

}  // namespace tizaro
