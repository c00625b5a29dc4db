/*
 * Turns the key that ends a page's editing into a save, a deletion or a return, with the lock flag
 * read on each turn and both kinds of write passing through Escribe.
 */
#include "academic/renglones.h"

#include "platform/codigos_de_tecla.h"
#include "shapes/avisos.h"
#include "ui/mensajes.h"

namespace tizaro {
namespace {

bool Escribe(const std::function<bool()>& escritura) {
  return GrabaOAvisa([&] {
    // The notice lasts only as long as the writing itself.
    const Ventana aviso = ShowActual();
    return escritura();
  });
}

}  // namespace

void EditaRenglones(const PaginaDeRenglones& pagina) {
  while (true) {
    MarcaBloqueo(pagina.bloqueado);
    const char tecla = pagina.edita();
    if (tecla == CEsc) return;
    if (tecla != CSave && tecla != CBorra) continue;
    if (pagina.bloqueado) {
      Beep();
      if (tecla == CSave) return;
    } else if (tecla == CSave) {
      if (Escribe(pagina.graba)) return;
    } else if (MensajeConf(kAtencion, pagina.pregunta) && Escribe(pagina.borra)) {
      return;
    }
  }
}

}  // namespace tizaro
