// The entry of vouchers: new ones are typed and saved, stored ones are found, changed or deleted.
#pragma once

namespace tizaro {

void AbmCompro();

}  // namespace tizaro
