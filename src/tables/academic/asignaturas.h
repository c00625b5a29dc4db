// ANOS, ASIG and ANALITIC: years of study, their subjects and the students' results. Years have four digits.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

inline constexpr int MaxAno = 20;
inline constexpr int MaxAsig = 20;

struct RAnosTipo {
  int CICLO = 0;
  int NUMERO = 0;  // 1..MaxAno
  std::string DESCRIPCION;
  std::string ANALITICO;  // its name on a transcript
  Fecha FFIN_CICLO = 0;

  static constexpr IndiceTipo kClave{0, &RAnosTipo::CICLO, &RAnosTipo::NUMERO};
  bool operator==(const RAnosTipo&) const = default;
};

struct RAsigTipo {
  int CICLO = 0;
  int ANO = 0;
  int NUMERO = 0;  // 1..MaxAsig
  std::string DESCRIPCION;

  static constexpr IndiceTipo kClave{0, &RAsigTipo::CICLO, &RAsigTipo::ANO, &RAsigTipo::NUMERO};
  bool operator==(const RAsigTipo&) const = default;
};

enum CondicionDeAsignatura { cdAdeuda, cdRegular, cdRegRec, cdLibre, cdEqui };
enum LugarDeAprobacion { anSt_EsteColegio, anSt_OtroColegio, anSt_DictInterno };

struct RAnaliTipo {
  DocTipo Doc;
  int Ciclo = 0;
  int Ano = 0;
  int Asignatura = 0;
  int Condicion = cdAdeuda;
  Fecha Fecha_Aprob = 0;
  double Calif = 0;  // 1..10, or 11..17 for a mark in letters
  int Estado = anSt_EsteColegio;
  std::string Extra;  // the other school's name, or the ruling

  static constexpr IndiceTipo kClave{0, &RAnaliTipo::Doc, &RAnaliTipo::Ciclo, &RAnaliTipo::Asignatura};
  bool operator==(const RAnaliTipo&) const = default;
};

extern Tabla<RAnosTipo> Anos;
extern Tabla<RAsigTipo> Asig;
extern Tabla<RAnaliTipo> Anali;

}  // namespace tizaro
