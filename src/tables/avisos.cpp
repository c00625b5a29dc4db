/*
 * Gives the writing screens one lock mark and one message for a refused write.
 */
#include "tables/avisos.h"

#include "ui/mensajes.h"

namespace tizaro {

void MarcaBloqueo(bool bloqueado) {
  // Both texts are four columns wide, so the blanks cover the whole mark.
  WriteStr({1, 1}, bloqueado ? " ** " : "    ", bloqueado ? kInverso | kParpadeo : kNormal);
}

void AvisaQueNoSeGrabo() { Mensaje(kAtencion, "Imposible de Grabar !!!!!"); }

}  // namespace tizaro
