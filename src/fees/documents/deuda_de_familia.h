// What a family's students still owe, fee by fee, updated to a later value and with arrears if asked: the list from
// which the office works out payment documents, and from which the cashier takes the fees to collect.
#pragma once

#include <string>
#include <vector>

#include "util/cuota.h"
#include "util/documento.h"
#include "util/fechas.h"

namespace tizaro {

struct TPagoCtaParamRec {
  char Actual = 'N';  // update to the value of AValor
  CuotaTipo AValor;
  char Recargo = 'S';  // arrears interest up to AFecha
  FechaTipo AFecha = 0;
  double IntDiario = 0;
};

enum EstadoDeCuota { esPospuesta = 0, esVencida = 1, esImpaga = 2, esParcial = 3 };

struct TPagoCtaRec {
  int NFlia = 0;
  DocTipo Doc;
  CuotaTipo Cuota;
  FechaTipo PosFecha = 0;  // of a promise to pay it
  int Niv = 0;             // this year's; 0 for a student who has none
  int Leg = 0;
  std::string Nom;
  double Porc_Pago = 0;  // of the charge, still owed
  double Importe = 0;    // the balance
  double Actual = 0;
  double Mora = 0;
  double Total = 0;    // of a printed calculation
  double IntxDoc = 0;  // its share of the documents' interest
  bool Marcado = false;
  int Estado = esImpaga;

  double Deuda() const { return Importe + Actual + Mora; }
};

// The fees handed to the cashier, with what they were worked out with.
struct TPagoCtaCol {
  TPagoCtaParamRec RParam;
  std::vector<TPagoCtaRec> Cuotas;
};

// The first the office sees for each family.
TPagoCtaParamRec ParametrosPorDefecto();

// The family's owed fees: promised first, then unpaid, then partly paid; by student and fee within each.
std::vector<TPagoCtaRec> LeeRecs(int familia, const TPagoCtaParamRec& parametros);

// Of the marked fees.
double GetImpTotal(const std::vector<TPagoCtaRec>& cuotas);

// The list of one family after another. The document calculation works out and prints documents from it.
void CalcDocumentos();

// The cashier's: true when the user takes fees from a family's list, and then `cuotas` holds the marked ones, or the
// one under the cursor when none is marked.
bool DeudaxFamilia(TPagoCtaCol& cuotas);

}  // namespace tizaro
