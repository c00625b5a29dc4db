// The printed notices: on blank paper with the school's name, or on the pre-printed form with its stub.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "fees/notices/avisos.h"

namespace tizaro {

// What every notice of one run shares.
struct Corrida {
  const ParametrosDeAviso& parametros;
  Fecha vencimiento;  // of the notice: that of the first fee announced
  Fecha hoy;
  std::vector<std::string> notas;
  std::set<std::string> errores;  // of the families that could not be addressed
};

// Sorts the family's entries and prints them in the layout the school uses; nothing for an unknown one.
void Imprime(AvisoDeFamilia& aviso, Corrida& corrida);
void Imprime_1(AvisoDeFamilia& aviso, Corrida& corrida);
void Imprime_2(AvisoDeFamilia& aviso, Corrida& corrida);

// The errors of the run, if there were any, on a sheet of their own.
void ImprimeErrores(const Corrida& corrida);

}  // namespace tizaro
