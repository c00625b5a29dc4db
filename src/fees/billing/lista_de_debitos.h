// "Liq.inf": whom the first step of the billing run chose, for the steps that print the receipts and make the charges.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "tables/students/alumno.h"

namespace tizaro {

struct RDebTipo {
  int NLeg = 0;  // see NLegDe
  int Debito = 0;

  bool operator==(const RDebTipo&) const = default;
};

struct RLiqInfo {
  FechaTipo Fecha = 0;  // when the run was made
  int Hora = 0;
  int Min = 0;
  CuotaTipo Cuota;
  std::vector<RDebTipo> RDeb;
};

// The student's level and number in the current school year, as one number.
int NLegDe(const TAlumno& alumno);

// Whether the student had entered the school, and had not left it, on the day the fee is charged.
bool CursaEl(const TAlumno& alumno, Fecha fechaDeDebito);

// Replaces the previous run. `alumnos` is how many the school has, which the file records.
void GrabaLiqInfo(const RLiqInfo& liquidacion, int alumnos);

// The last run, as its later steps use it.
class ListaDeDebitos {
 public:
  // Reads it and shows its fee and date at the top of the window. Nothing, after a message, when there is no run or its
  // file is damaged.
  static std::optional<ListaDeDebitos> Abre();

  CuotaTipo Cuota() const { return cuota_; }
  Fecha FechaDeDebito() const { return fechaDeDebito_; }

  // The student's debit number; 0 for one who is not in the run.
  int GetDebito(const TAlumno& alumno) const;

 private:
  explicit ListaDeDebitos(const RLiqInfo& liquidacion);

  CuotaTipo cuota_;
  Fecha fechaDeDebito_;
  std::map<int, int> debitos_;  // by NLeg
};

// The line that tells which student a step has got to.
void MuestraAvance(std::string_view tarea, const TAlumno& alumno);

}  // namespace tizaro
