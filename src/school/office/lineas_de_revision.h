// The lines of a family's owed fees, as the payment review and the promise list show them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/students/promesas.h"

namespace tizaro {

enum EstadoDeLinea { esPospuesta, esVencida, esImpaga, esParcial, esBorrada };

// "Pospuesta", "Vencida", "Impaga", "Parcial", "Borrada".
std::string EstadoStr(EstadoDeLinea estado);

struct TListRecord {
  RPromeTipo Rec;  // the fee and, when there is one, its promise
  int Niv = 0;     // in the school year shown; 0 when the student has no block there
  int Leg = 0;
  std::string Nom;
  EstadoDeLinea Estado = esPospuesta;
};

// Each fee charged to the family's students, once, by document and fee; without promise, level or name yet.
std::vector<TListRecord> CuotasCargadas(int familia);

// Nothing when the fee was paid, in full or for the balance; otherwise whether a part of it was.
std::optional<EstadoDeLinea> EstadoDeCuota(DocTipo alumno, Cuota cuota);

// Fills in the student's level, number and name from that school year.
void NombraLineas(std::vector<TListRecord>& lineas, int ciclo);

// Promised fees first, then the unpaid, then those paid in part; each by document and fee.
void OrdenaLineas(std::vector<TListRecord>& lineas);

// One line of the review: level, number, name, fee, promised date and state.
std::string LineaDeCuota(const TListRecord& linea);

}  // namespace tizaro
