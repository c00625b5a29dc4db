// Recording the payment of a fee not charged yet. The normal kind charges the fee with the payment; the S.A.R. kind
// records only a partial payment, and the charges of such payments are made later, all together.
#pragma once

namespace tizaro {

enum class TipodePago { PagoAd_Normal = 0, PagoAd_SAR = 1 };

void PagosAdelantados(TipodePago tipo);

}  // namespace tizaro
