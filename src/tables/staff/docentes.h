// DOCENTES and CARGOS: the teachers, with their posts and leaves.
#pragma once

#include <string>

#include "tables/students/nacimiento.h"
#include "tables/tabla.h"
#include "util/documento.h"
#include "util/vector.h"

namespace tizaro {

inline constexpr int MaxTitulo = 3;

struct TituloRec {
  std::string Desc;
  FechaTipo Fecha = 0;
  std::string Lugar;

  bool operator==(const TituloRec&) const = default;
};

struct RDocenTipo {
  int Legajo = 0;
  std::string Nombre;
  DocTipo Doc;
  std::string Cuil;
  int Registro = 0;
  NacimientoTipo Nac;
  std::string Domicilio;
  std::string Telefono;
  Vector<TituloRec, 1, MaxTitulo> Titulos;

  static constexpr IndiceTipo kClave{0, &RDocenTipo::Legajo};
  bool operator==(const RDocenTipo&) const = default;
};

inline constexpr auto DocenNumero = RDocenTipo::kClave;
inline constexpr IndiceTipo DocenNombre{1, &RDocenTipo::Nombre};

enum CargoOLicencia { clCargo, clLicencia };
enum TipoDeCargo { tcSUB, tcNSUB, tcNSBLE };

struct RCargoTipo {
  int Legajo = 0;
  Fecha FAlta = 0;
  Fecha FBaja = 0;  // none while the post is held
  int Cargo_Lic = clCargo;
  std::string Cargo;
  std::string Situacion_1;
  std::string Situacion_2;
  int Tipo = tcSUB;
  char Otro_Colegio = ' ';
  int Linea = 0;  // tells apart a teacher's posts that start on the same day

  static constexpr IndiceTipo kClave{0, &RCargoTipo::Legajo, &RCargoTipo::FAlta, &RCargoTipo::Linea};
  bool operator==(const RCargoTipo&) const = default;
};

extern Tabla<RDocenTipo> Docen;
extern Tabla<RCargoTipo> Cargo;

}  // namespace tizaro
