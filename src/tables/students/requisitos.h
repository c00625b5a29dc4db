// REQUERI and AlumReq: what the school requires of its students, and who has met it.
#pragma once

#include <string>

#include "tables/tabla.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

inline constexpr int MaxRequeri = 10;

enum TipoDeRequisito { rqUnico = 1, rqEdad, rqAnual };

struct TRequeriRec {
  int Numero = 0;  // 1..MaxRequeri
  std::string Descripcion;
  int Tipo = 0;  // a TipoDeRequisito
  int Edad = 0;  // for rqEdad

  static constexpr IndiceTipo kClave{0, &TRequeriRec::Numero};
  bool operator==(const TRequeriRec&) const = default;
};

struct RAlumReqTipo {
  DocTipo Doc;
  int ReqNro = 0;
  int Ciclo = 0;  // year - 1900, unlike every other table
  char Completo = ' ';
  FechaTipo Fecha = 0;

  static constexpr IndiceTipo kClave{0, &RAlumReqTipo::Doc, &RAlumReqTipo::ReqNro, &RAlumReqTipo::Ciclo};
  bool operator==(const RAlumReqTipo&) const = default;
};

// Whether the requirement is due, for a row of school year `ciclo` (counted from 1900), from a student born then,
// while the school works in `cicloActual`: one to meet once always is; a yearly one only in the current year; one
// from an age when the student is that old on the 30th of June of the current year.
bool RequisitoValido(const TRequeriRec& requisito, int ciclo, Fecha nacimiento, int cicloActual);

extern Tabla<TRequeriRec> Requeri;
extern Tabla<RAlumReqTipo> AlumReq;

}  // namespace tizaro
