// The short names that stand for some fees on screens and reports.
#pragma once

namespace tizaro {

// Loads CtaAlias from its table.
void LeeCtaAlias();

void AmCtaAlias();

}  // namespace tizaro
