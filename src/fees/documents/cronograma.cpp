/*
 * Pays the balance down one document at a time: ReCalcDocs settles the date, lets ConInteres add
 * the interest since the previous date and then takes the document's amount, until the balance is
 * zero. CalcDocs is the same loop started from an empty list. The balance is rounded to cents at
 * each step, so what passes to the next document carries no hidden fractions.
 */
#include "fees/documents/cronograma.h"

#include <algorithm>

#include "util/numeros.h"

namespace tizaro {
namespace {

constexpr int kDecimales = 2;  // documents are in cents, whatever the school's amounts
constexpr int kDecimalesDeInteres = 5;
constexpr double kColaDelDiezPorCiento = 1.1;  // a rest within 10 % of the amount closes the series

constexpr int kSabado = 6;
constexpr int kDomingo = 0;

bool EsFinDeSemana(Fecha fecha) { return Ndia(fecha) == kSabado || Ndia(fecha) == kDomingo; }

bool Listado(Fecha fecha, const DiasDeVencimiento& dias) {
  const int dia = GetFDia(fecha);
  if (dias.contains(dia)) return true;
  // With 31 listed, 30 April matches; with 30 listed, so does 28 February in a common year. No
  // month ends before the 28th, so earlier days need no further test.
  if (dia < 28 || dia != DiasDelMes(GetFAnio(fecha), GetFMes(fecha))) return false;
  // The last day of a short month stands for the days it lacks.
  for (int falta = dia + 1; falta <= 31; ++falta)
    if (dias.contains(falta)) return true;
  return false;
}

double ConInteres(double saldo, Fecha desde, Fecha hasta, double intDiario) {
  // The percentage itself is rounded before it is applied: 30 days at 0.0333 give 0.999, taken as
  // 1.00 %, and 1000.00 becomes 1010.00.
  const double porInteres = FRd(RestaDias(hasta, desde) * intDiario, kDecimales);
  return FRd(saldo * (1 + porInteres / 100), kDecimales);
}

// The rule of an amount per document: the last one takes the whole rest.
double Toma(double& saldo, double impxDoc) {
  // At 100 per document a rest of 108 is taken whole, while one of 115 gives 100 and leaves 15.
  if (impxDoc * kColaDelDiezPorCiento >= saldo) return std::exchange(saldo, 0);
  saldo = FRd(saldo - impxDoc, kDecimales);
  return impxDoc;
}

double ImportePorDocumento(const CondicionesDeDocumentos& condiciones) {
  return condiciones.impxDoc != 0 ? condiciones.impxDoc : condiciones.neto;
}

}  // namespace

DiasDeVencimiento DiasValidos(const DiasDeVencimiento& dias) {
  DiasDeVencimiento validos;
  for (const int dia : dias)
    if (dia >= 1 && dia <= 31) validos.insert(dia);
  return validos;
}

Fecha NextFecha(Fecha fecha, const DiasDeVencimiento& dias) {
  // Steps before it tests, so `fecha` itself is never the answer. If the listed 10th is a
  // Saturday, the result is Monday the 12th.
  do Incfecha(fecha);
  while (!Listado(fecha, dias));
  while (EsFinDeSemana(fecha)) Incfecha(fecha);
  return fecha;
}

std::optional<std::vector<TImpDoc>> CalcDocs(const CondicionesDeDocumentos& condiciones,
                                             const DiasDeVencimiento& dias) {
  return ReCalcDocs({}, condiciones, dias);
}

std::optional<std::vector<TImpDoc>> ReCalcDocs(std::vector<TImpDoc> docs, const CondicionesDeDocumentos& condiciones,
                                               const DiasDeVencimiento& dias) {
  // A new series has no interest on its first document; one typed over runs it from the first date.
  const bool nueva = docs.empty();
  const double impxDoc = ImportePorDocumento(condiciones);
  double saldo = FRd(condiciones.neto, kDecimales);
  Fecha anterior = condiciones.primera;
  size_t j = 0;
  for (; !isCero(saldo); ++j) {
    if (j == MaxDocs) return std::nullopt;
    if (j == docs.size()) docs.emplace_back();
    TImpDoc& doc = docs[j];
    // A typed date stands, and the dates missing after it are counted from it.
    if (doc.Fecha == 0) doc.Fecha = nueva && j == 0 ? condiciones.primera : NextFecha(anterior, dias);
    saldo = ConInteres(saldo, anterior, doc.Fecha, condiciones.intDiario);
    if (doc.Importe > 0) {
      if (FRd(saldo - doc.Importe, kDecimales) < 0)
        doc.Importe = std::exchange(saldo, 0);
      else
        saldo = FRd(saldo - doc.Importe, kDecimales);
    } else {
      doc.Importe = Toma(saldo, impxDoc);
    }
    anterior = doc.Fecha;
  }
  // Drops the documents, typed or left over, beyond the one that closed the series.
  docs.resize(j);
  return docs;
}

TotalesDeDocumentos Totales(const std::vector<TImpDoc>& docs, double neto) {
  TotalesDeDocumentos totales{.cantidad = static_cast<int>(docs.size())};
  for (const TImpDoc& doc : docs) totales.total += doc.Importe;
  totales.intereses = FRd(totales.total - neto, kDecimalesDeInteres);
  return totales;
}

std::vector<TImpDoc> DocumentosCompletos(const std::vector<TImpDoc>& docs) {
  std::vector<TImpDoc> completos;
  std::ranges::copy_if(docs, std::back_inserter(completos),
                       [](const TImpDoc& doc) { return doc.Fecha != 0 && doc.Importe != 0; });
  return completos;
}

}  // namespace tizaro
