// The editing of a page of numbered lines once its key is known: F2 saves it, F10 deletes it after asking, ESC goes
// back to the key. A workstation that could not get the page's lock only looks: F2 and F10 beep, and F2 still goes
// back to the key.
#pragma once

#include <functional>
#include <string>

namespace tizaro {

struct PaginaDeRenglones {
  bool bloqueado = false;
  std::function<char()> edita;  // shows and edits the page, and answers the key that ended it
  std::function<bool()> graba;  // false when nothing could be saved
  std::string pregunta;         // asked before deleting
  std::function<bool()> borra;
};

// Until the page is saved or deleted, or the user leaves it. A refused write is explained, and the page stays.
void EditaRenglones(const PaginaDeRenglones& pagina);

}  // namespace tizaro
