// The billing run's second step: the receipts of those it chose, or a list of what each will be charged.
#pragma once

namespace tizaro {

enum class TipoDeImpresion { Recibos, Listado };

// For a range of student numbers of one level.
void ImpresionxNivel(TipoDeImpresion tipo);
// For a range of families.
void ImpresionxFlia(TipoDeImpresion tipo);

}  // namespace tizaro
