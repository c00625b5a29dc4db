// A student: the header, one block for each school year, and the additional data.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tables/indice.h"
#include "tables/students/nacimiento.h"
#include "util/cuota.h"
#include "util/documento.h"
#include "util/vector.h"

namespace tizaro {

// What a student is in one school year.
struct TCLInfoRec {
  int Nivel = 0;   // 1..4; a block without a level holds nothing and is not stored
  int Legajo = 0;  // student number within the level, which two students may share
  int Grado = 0;
  // By fee number: a character for each of the fee's 15 items, saying how it is billed.
  Vector<std::string, 0, kMaxNroCuota> Codigo;

  bool operator==(const TCLInfoRec&) const = default;
};

struct ColegioAntTipo {
  std::string Nombre;
  std::string Domicilio;

  bool operator==(const ColegioAntTipo&) const = default;
};

struct PediatraInfoTipo {
  std::string Nombre;
  std::string Domicilio;
  std::string Tel;
  std::string Urgencias;

  bool operator==(const PediatraInfoTipo&) const = default;
};

struct BautismoTipo {
  std::string Lugar;
  std::string Local;
  FechaTipo Fecha = 0;
  std::string Padrino;
  std::string Madrina;

  bool operator==(const BautismoTipo&) const = default;
};

struct TAlumno {
  DocTipo Doc;
  std::string Nombre;
  int NFlia = 0;
  char Sexo = ' ';
  Fecha FIngreso = 0;
  Fecha FEgreso = 0;  // none while still a student

  // The additional data.
  NacimientoTipo Nacimiento;
  ColegioAntTipo ColegioAnt;
  std::string OSocial;
  std::string NAfiliado;
  PediatraInfoTipo PediatraInfo;
  std::string Enfermedad1;
  std::string Enfermedad2;
  BautismoTipo Bautismo;
  bool Parcial = false;  // they were not read, so a rewrite leaves the stored ones alone

  // By school year, counted from 1900.
  std::map<int, TCLInfoRec> CLInfo;

  // That year's block, or an empty one, which the first form adds. Reading or assigning the student replaces every
  // block, so do not keep the reference (or bind a field to it) across either.
  TCLInfoRec& Info(int ciclo) { return CLInfo[ciclo]; }
  const TCLInfoRec& Info(int ciclo) const;

  // The scholarship code of that fee: the first one among its items, unless an item billed in full comes before it.
  std::optional<char> TieneBeca(Cuota cuota) const;

  static constexpr IndiceTipo kClave{0, &TAlumno::Doc};
  bool operator==(const TAlumno&) const = default;
};

}  // namespace tizaro
