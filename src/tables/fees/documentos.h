// FCTACTE: the payment documents that families sign, and the payments made against them. Rows are never deleted.
#pragma once

#include <string_view>
#include <vector>

#include "tables/tabla.h"
#include "util/fechas.h"

namespace tizaro {

enum TipoDeFCC { tfDocumento = 0, tfPago = 10 };
enum EstadoDeFCC { efPendiente, efCancelado };

struct RFCCTipo {
  int RECNRO = 0;  // given by IxGrabaFCC
  int TIPO = tfDocumento;
  Fecha FEMISION = 0;
  Fecha FACREDITACION = 0;  // a document's due date; a payment's own date
  int FLIA = 0;
  int COMPNRO = 0;  // the document's number; 0 in a payment
  double IMPORTE = 0;
  int ESTADO = efPendiente;

  static constexpr IndiceTipo kClave{0, &RFCCTipo::RECNRO};
  bool operator==(const RFCCTipo&) const = default;
};

inline constexpr auto IdxFCCNro = RFCCTipo::kClave;
inline constexpr IndiceTipo IdxFCCFlia{1, &RFCCTipo::FLIA};
inline constexpr IndiceTipo IdxFCCFecha{2, &RFCCTipo::FACREDITACION};
inline constexpr IndiceTipo IdxFCCCompNro{3, &RFCCTipo::COMPNRO, &RFCCTipo::TIPO};

extern Tabla<RFCCTipo> FCC;

// Inserts the row under the next free number, which is left in its RECNRO.
bool IxGrabaFCC(RFCCTipo& fila);

// A family's documents and payments, by FACREDITACION.
std::vector<RFCCTipo> DocumentosDeFamilia(int familia);

// "DOCUMENTO " or "PAGO      "; empty for any other kind.
std::string_view TipoFCCStr(int tipo);

}  // namespace tizaro
