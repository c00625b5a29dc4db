// One student's receipts for some fees, outside the billing run. They take numbers but charge nothing.
#pragma once

namespace tizaro {

void ImprexLegajo();

}  // namespace tizaro
