// The receipt of one fee, on the pre-printed form that the configuration names.
#pragma once

#include <string>

#include "fees/calc/calculo.h"
#include "tables/students/alumno.h"
#include "workstation/master.h"

namespace tizaro {

struct DatosDeRecibo {
  CuotaTipo Cuota;
  int Nivel = 0;  // the student's, for this fee
  int Nro_Debito = 0;
  int Nro_Recibo = 0;
  RTextoTipo Texto;  // the heading, from LeeTexto
  std::string Observ;
  std::string Cheque;
  std::string Banco;
  std::string Tarjeta;  // the card or service that paid
};

// Prints into the open output, down to the form feed; nothing when RConfig.TipoRecibo is no known form. The student
// needs the blocks of the current year and of the fee's.
void Impre_Recibo(const TAlumno& alumno, const CuotaLiquidada& cuota, const DatosDeRecibo& datos);

// For the observation: "PAGO PARCIAL DE CUOTA (50.0000 %)", or nothing for the whole fee.
std::string LeyendaDePagoParcial(double porcentaje);
// " [ 5/26]." for a fee priced at the value of another, else nothing.
std::string LeyendaDeValor(Cuota cuota, Cuota valor);

}  // namespace tizaro
