// INFORMES: the accounting reports that the office defines for itself.
#pragma once

#include <string>
#include <string_view>

#include "tables/tabla.h"
#include "util/vector.h"

namespace tizaro {

inline constexpr int kOperacionesDeInforme = 8;

enum FormaDeInforme { Info_Resumen = 1, Info_Listado };
enum TipoDeFiltro { tfNinguno, tfExacto, tfIncluye };

struct RInfoTipo {
  int NUMERO = 0;
  std::string TITULO;
  int DET_RES = 0;                              // a FormaDeInforme
  Vector<int, 1, kOperacionesDeInforme> COPER;  // the operations that count; 0 in an empty place
  char TODOS = ' ';                             // every operation counts
  std::string CUENTAS_1;                        // ranges of accounts, as typed
  std::string CUENTAS_2;
  int TIPO_FILTRO = tfNinguno;  // on the voucher's detail
  std::string FILTRO;

  // Whether a voucher with this detail and operation belongs in the report. The accounts are not looked at here.
  bool Incluye(std::string_view detalle, int operacion) const;

  static constexpr IndiceTipo kClave{0, &RInfoTipo::NUMERO};
  bool operator==(const RInfoTipo&) const = default;
};

extern Tabla<RInfoTipo> Info;

}  // namespace tizaro
