// The screen on which the office works out a family's series of payment documents: the rate, the amount per
// document and the days they fall on, then the dates and amounts themselves, which may be typed over.
#pragma once

#include <vector>

#include "fees/documents/cronograma.h"
#include "platform/imagen.h"

namespace tizaro {

struct TCalcDocsRec {
  double Neto = 0;  // the debt to document
  double IntDiario = 0;
  double Intereses = 0;
  double Total = 0;
  FechaTipo Fecha = 0;  // of the first document; today when none
  std::vector<TImpDoc> Docs;
};

class Form;

// The 100 date and amount pairs of a document screen: 15 to a page, in three columns of five rows from row 10.
void AgregaDocumentos(Form& form, std::vector<TImpDoc>& pares);
// Their heading, in rows 7 to 9 and 15.
void DibujaCabeceraDeDocumentos(Atributo atributo);

// True when the user accepts a series with F2: then the record holds its documents as they stand, with their sum
// and its interest over the debt. ESC leaves the record as it was.
bool CalculaDocs(TCalcDocsRec& registro);

}  // namespace tizaro
