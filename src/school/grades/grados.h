// The grades: their maintenance screen and their list.
#pragma once

namespace tizaro {

void AbmGrado();
void ListaGrado();

}  // namespace tizaro
