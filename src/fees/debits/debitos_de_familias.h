// What each family that pays by automatic debit owes for some fees: the one collection behind the debit files and the
// posting of their payments, so that what is posted is what was sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fees/calc/rango_de_cuotas.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "tables/students/alumno.h"

namespace tizaro {

// One fee of a student as the debit collects it.
struct CuotaADebitar {
  SaldoDeCuota saldo;
  double Descto = 0;  // for paying on time, taken off the balance
  // What the card or the bank collects for it.
  double Debito() const;
};

// Whether the fee is debited at all: the student had a level in its year, it still owes, and no promise postpones it.
// The on-time discount applies whatever the date, but not to a fee without a first due date.
std::optional<CuotaADebitar> CuotaDebitable(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota);

struct TExportRec {
  int NFlia = 0;
  std::string Nombre;   // the holder's
  std::string Tarjeta;  // the digits of the card number
  std::string Cuenta;   // the digits of the bank customer number
  Fecha FAlta = 0;      // when the debit was registered
  double Importe = 0;   // the fees
  double Adic = 0;      // the extra debit
  bool Marca = true;
  double Total() const { return Importe + Adic; }
};

// "0351-2" gives "03512".
std::string GetNro(std::string_view texto);

struct DebitosDeFamilias {
  std::vector<TExportRec> familias;  // by holder's name, then family number
  bool completo = true;              // false when the walk was cut short
};

// Walks the students in family order, asking `sigue` at each one whether to go on (it may show the family). Families
// that do not pay by debit or whose total is a credit are left out; the extra debits are added to the rest.
DebitosDeFamilias JuntaDebitos(const RangoCs& rangos, const std::function<bool(int familia)>& sigue);

}  // namespace tizaro
