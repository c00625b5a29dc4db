// The printed quotation of payment documents for a family's marked debt: the fees, the documents and the documents'
// interest shared out over the fees. Nothing is recorded.
#pragma once

#include <vector>

#include "fees/documents/detalle_de_documentos.h"
#include "fees/documents/deuda_de_familia.h"

namespace tizaro {

// Gives each marked fee its share of the interest, in proportion to its debt. The first one takes what rounding
// leaves over, so that the shares add up to the interest.
void CalcIntxDoc(std::vector<TPagoCtaRec>& cuotas, double interes, int decimales);

// Works out documents for the marked debt and, when the user accepts them, prints the calculation.
void CalcDocs(int familia, const TPagoCtaParamRec& parametros, std::vector<TPagoCtaRec>& cuotas);

// The printout, into the open output.
void ImprimeDocs(int familia, const TPagoCtaParamRec& parametros, std::vector<TPagoCtaRec>& cuotas,
                 const TCalcDocsRec& documentos);

}  // namespace tizaro
