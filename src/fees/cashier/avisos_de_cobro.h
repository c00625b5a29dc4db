// What the cashier, payment entry, advance payments, the S.A.R. debits and the payment documents tell the user in
// windows of their own place and size. Each line must fit inside its window's frame; kAvisosDeCobro lists them all
// for the check that they do.
#pragma once

#include <array>

#include "platform/cp437.h"
#include "shapes/avisos.h"

namespace tizaro::avisos {

inline constexpr Rect kArriba{9, 12, 71, 18};
inline constexpr Rect kAbajo{9, 15, 71, 19};
inline constexpr Rect kAbajoAlto{9, 15, 71, 21};
inline constexpr std::string_view kSinPie;
inline constexpr std::string_view kSale = "                       ~ESC~: Sale";

// A fee that was never charged to the student.
inline constexpr Aviso kDebitoInexistente{kArriba, "           ~Débito Inexistente ~, revise la Cta. Cte."_cp};
inline constexpr Aviso kSinDebito{kAbajo, "   No existe el Débito de la cuota pedida, presione ~ESC~."_cp, kSinPie};
inline constexpr Aviso kCancelada{kAbajo, "    La Cuota pedida ya ha sido Cancelada, presione ~ESC~.", kSinPie};
inline constexpr Aviso kSinPagosParciales{kArriba, "    ~No~ se registran ~Pagos Parciales~ de la cuota pedida.",
                                          "      ~F2~: Confirma Pago Total (100 %)      ~ESC~: Sale"};
inline constexpr Aviso kSuperaElSaldo{kArriba, "    El Porcentaje ingresado supera al Saldo de Cuenta.", kSale};
inline constexpr Aviso kExcedeLaDeuda{kArriba, "  El monto de ~Pago Exede la Deuda~, revise la Cta. Cte."};
inline constexpr Aviso kImporteCero{kArriba, "   El Importe a cobrar es ~cero~, revise el ~Valor~ de la Cuota.", kSale};
inline constexpr Aviso kRepetido{kArriba, "     ~Comprobante~ de Pago ~repetido~, revise la Cta. Cte."};
inline constexpr Aviso kCuotaCambiada{kArriba, "  La cuota cambió en otro puesto: ~nada se grabó~."_cp,
                                      "             Revise la Cta. Cte. y presione ~ESC~."};
inline constexpr Aviso kDebitoExistente{kAbajo, "  Débito existente, No es Cuota Adelantada, presione ~ESC~."_cp,
                                        kSinPie};
inline constexpr Aviso kPorcentajeCero{kAbajo, "   El Porcentaje de Pago debe ser mayor que 0, presione ~ESC~.",
                                       kSinPie};
inline constexpr Aviso kSinPagosSAR{kAbajoAlto, "  ~No~ se encontraron ~Pagos S.A.R~ en el período solicitado."_cp};
inline constexpr Aviso kDebitosExistentes{kAbajoAlto, "   ~Débitos Existentes~, no se realizaron nuevos débitos."_cp};
// The count of charges that could not be written takes the place of "%d".
inline constexpr Aviso kDebitosRechazados{kAbajoAlto, "  ~%d~ débitos no pudieron grabarse, revise la Cta. Cte."_cp};
inline constexpr Aviso kDocumentoCambiado{kArriba, "  Un documento cambió en otro puesto: no se grabó el pago."_cp};
// The most documents a schedule may take is written out: it is the schedule's MaxDocs.
inline constexpr Aviso kMasDeCienDocumentos{kArriba, " La deuda no se cancela en 100 documentos: revise el importe."};

inline constexpr std::array kAvisosDeCobro = {
    kDebitoInexistente, kSinDebito,         kCancelada,         kSinPagosParciales,   kSuperaElSaldo,  kExcedeLaDeuda,
    kImporteCero,       kRepetido,          kCuotaCambiada,     kDebitoExistente,     kPorcentajeCero, kSinPagosSAR,
    kDebitosExistentes, kDebitosRechazados, kDocumentoCambiado, kMasDeCienDocumentos,
};

}  // namespace tizaro::avisos
