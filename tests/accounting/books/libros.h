// What the tests of the books share: a company, its chart, and the columns of a printed line.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "support/puesto.h"
#include "tables/accounting/operaciones.h"
#include "util/master.h"

namespace tizaro {

// The columns that a UTF-8 text takes on paper.
inline int Columnas(std::string_view texto) {
  int columnas = 0;
  for (const char letra : texto) columnas += (static_cast<unsigned char>(letra) & 0xC0) != 0x80;
  return columnas;
}
inline std::string Blancos(int ancho) { return std::string(std::max(ancho, 0), ' '); }
// Right-aligned in `ancho` columns, as amounts and numbers are printed.
inline std::string Der(std::string_view texto, int ancho) {
  return Blancos(ancho - Columnas(texto)) + std::string(texto);
}
// Left-aligned and padded.
inline std::string Izq(std::string_view texto, int ancho) {
  return std::string(texto) + Blancos(ancho - Columnas(texto));
}
inline std::string Guiones(int ancho, char motivo = '-') { return std::string(ancho, motivo); }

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
