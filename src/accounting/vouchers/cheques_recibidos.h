// The windows that complete a voucher line on a values account: a cheque received from others comes into the
// portfolio, or one held goes out. They put the cheque into the voucher's values; saving the voucher stores it.
#pragma once

#include <cstdint>
#include <functional>

#include "accounting/vouchers/comprobante.h"

namespace tizaro {

// Whether another line of the voucher now carries this cheque.
using EnOtraLinea = std::function<bool(int64_t numero)>;

// A cheque received: a debit on the values account for its amount.
bool EditValEntrada(RCMovTipo& linea, TValorCol& valores, const EnOtraLinea& enOtraLinea);
// A cheque held that is delivered: a credit for the amount it was received for, which cannot be typed.
bool EditValSalida(RCMovTipo& linea, TValorCol& valores, const EnOtraLinea& enOtraLinea);

}  // namespace tizaro
