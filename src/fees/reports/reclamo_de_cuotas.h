// The claim letters: one letter for each family whose students owe fees, with the school's own text.
#pragma once

namespace tizaro {

void ListaAvisos();

}  // namespace tizaro
