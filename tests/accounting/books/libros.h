// What the tests of the books share: a company and its voucher types.
#pragma once

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/accounting/operaciones.h"
#include "workstation/master.h"

namespace tizaro {

class Libros : public testing::Test {
 protected:
  Libros() {
    RCMaster.Nombre = "EMPRESA DE PRUEBA";
    RCMaster.Cuit = "30-12345678-9";
    GrabaCMaster(RCMaster);
    Cpro.Guarda({.Numero = 1, .Descripcion = "FACTURA A", .Descripcion2 = "FC A", .Afecta_Iva = 'X'});
    Cpro.Guarda({.Numero = 2, .Descripcion = "RECIBO", .Descripcion2 = "RC", .Afecta_Iva = ' '});
  }

  Escuela escuela;
};

}  // namespace tizaro
