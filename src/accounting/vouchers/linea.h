// A line of the voucher being entered: the account typed, and what the account's kind asks besides.
#pragma once

#include <vector>

#include "accounting/masters/operaciones.h"
#include "accounting/vouchers/comprobante.h"
#include "ui/forms/campo.h"

namespace tizaro {

// What every line of one voucher shares.
struct LineasDelComprobante {
  const TOperaCol& operaciones;
  const RCHTipo& cabecera;         // its operation and date as the form has them
  std::vector<RCMovTipo>& lineas;  // every line, the closing one included
  TValorCol& valores;
};

// One line, shown across the row as account, description, detail, debit and credit. Entering an account asks its
// amount, its cheque or its bank movement; an account of 0 clears the line.
class TMovi : public FText {
 public:
  TMovi(Punto lugar, LineasDelComprobante& comprobante, int indice);

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;
  void Show() override;

 private:
  RCMovTipo& Linea() const { return comprobante_.lineas[indice_]; }
  // Refuses the account with a word on the line itself.
  bool Rechaza(std::string_view motivo) const;
  bool Edit_Contable(RCMovTipo& linea, const RCOperaTipo& operacion) const;
  bool Edit_Bancaria(RCMovTipo& linea, const RCOperaTipo& operacion) const;
  bool Edit_Valores(RCMovTipo& linea, const RCOperaTipo& operacion) const;
  bool EsHaber(const RCOperaTipo& operacion) const;

  LineasDelComprobante& comprobante_;
  int indice_;
  int legajoMostrado_ = 0;  // the account whose description is below
  std::string descripcion_;
};

// Debits less credits of the typed lines; the closing line does not count.
double TotalDeLineas(const std::vector<RCMovTipo>& lineas);

inline constexpr int kLineasDelComprobante = 60;
inline constexpr int kLineaDeCierre = kLineasDelComprobante;
inline constexpr int kMaxMovi = 62;  // the typed lines, the closing one and a spare

}  // namespace tizaro
