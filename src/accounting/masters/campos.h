// Fields that take the number of an accounting record. Entering nothing, or a letter, opens a list to choose from.
// They check only their bounds: a screen that needs the record to exist adds a Valida.
#pragma once

#include <string_view>

#include "accounting/masters/operaciones.h"
#include "shapes/browse/campo_de_busqueda.h"

namespace tizaro {

// A supplier, found by name.
class TProve : public FBusca {
 public:
  TProve(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max);
};

// An account, found by description.
class TCuenta : public FBusca {
 public:
  TCuenta(Punto lugar, std::string_view titulo, RefEntero legajo, int min, int max);
};
// The list behind it.
Buscador BuscadorDeCuentas();

// A bank concept.
class TBCodi : public FBusca {
 public:
  TBCodi(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max);
};

// A report definition.
class TInfo : public FBusca {
 public:
  TInfo(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max);
};

// A voucher type.
class TCpro : public FBusca {
 public:
  TCpro(Punto lugar, std::string_view titulo, RefEntero numero, int min, int max);
};

// The type of a voucher being entered. This one must exist, and is followed by its description.
class TCpro2 : public TCpro {
 public:
  TCpro2(Punto lugar, std::string_view titulo, RefEntero numero);
};

// The operation of a voucher, followed by its description. The collection must outlive the field.
class TCOpera : public FBusca {
 public:
  TCOpera(Punto lugar, std::string_view titulo, RefEntero numero, const TOperaCol& operaciones);
};

}  // namespace tizaro
