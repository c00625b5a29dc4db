// The series of dated payment documents that pays off a debt: each on the next listed day of the month, off the
// weekend, the balance growing by a daily interest between two documents, each taking a fixed amount until the rest
// is small enough to close the series. Nothing here reads a table, the screen or the clock.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "util/fechas.h"

namespace tizaro {

struct TImpDoc {
  FechaTipo Fecha = 0;
  double Importe = 0;
  bool operator==(const TImpDoc&) const = default;
};

inline constexpr int MaxDocs = 100;

// The days of the month on which documents fall, from what was typed; a day outside 1 to 31 matches no date.
using DiasDeVencimiento = std::set<int>;
DiasDeVencimiento DiasValidos(const DiasDeVencimiento& dias);

// The first listed day after `fecha`, moved off the weekend. A listed day that a short month lacks falls on its last
// day. The days must hold one in 1 to 31.
Fecha NextFecha(Fecha fecha, const DiasDeVencimiento& dias);

struct CondicionesDeDocumentos {
  double neto = 0;       // the debt
  Fecha primera = 0;     // of the first document
  double intDiario = 0;  // in percent
  double impxDoc = 0;    // 0: one document for the whole debt
};

// A new series. Nothing when it would take more than MaxDocs documents.
std::optional<std::vector<TImpDoc>> CalcDocs(const CondicionesDeDocumentos& condiciones, const DiasDeVencimiento& dias);

// The series again around the dates and amounts the user typed: a document without a date gets the next one, one
// without an amount the amount per document, and one larger than what is left is cut to it and ends the series.
// Nothing when it would take more than MaxDocs documents.
std::optional<std::vector<TImpDoc>> ReCalcDocs(std::vector<TImpDoc> docs, const CondicionesDeDocumentos& condiciones,
                                               const DiasDeVencimiento& dias);

struct TotalesDeDocumentos {
  int cantidad = 0;
  double total = 0;
  double intereses = 0;
  bool operator==(const TotalesDeDocumentos&) const = default;
};
TotalesDeDocumentos Totales(const std::vector<TImpDoc>& docs, double neto);

// What a schedule hands over as it stands: the documents with a date and an amount, in order and without gaps.
std::vector<TImpDoc> DocumentosCompletos(const std::vector<TImpDoc>& docs);

}  // namespace tizaro
