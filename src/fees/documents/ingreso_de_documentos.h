// Recording the payment documents that a family signs, under consecutive numbers, and printing each on its form.
#pragma once

namespace tizaro {

void IngresaDocs();

}  // namespace tizaro
