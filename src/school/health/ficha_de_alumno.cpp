#include "school/health/ficha_de_alumno.h"

#include <optional>

#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "tables/students/alumnos.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kFilaDeAyuda = 19;
constexpr const char* kAyudaDeLaFicha =
    "     ~F2~:Graba     ~F10~:Borra    ~PgUp, PgDn~: Cambia Página    ~ESC~:Sale"_cp;

void Muestra(Form& form) {
  if (form.MaxPagina() > 0) form.SetPagina(1);
  form.Show();
}

// True when the card was written, and the student is to be asked again.
bool Graba(const FichaDeAlumno& ficha, const TAlumno& alumno, const Candado& candado, bool borra) {
  if (!candado) {
    Beep();
    return false;
  }
  if (borra && !MensajeConf(kAtencion, ficha.preguntaDeBorrado)) return false;
  // A file that fails leaves the card on the screen as it was typed.
  return GrabaOAvisa([&] {
    const Ventana aviso = ShowActual();
    ficha.graba(alumno, borra);
    return true;
  });
}

}  // namespace

void AtiendeFichas(const FichaDeAlumno& ficha) {
  PedidoDeAlumno pedido({.nombre = Punto{3, 4}, .conGrado = true, .filaDeAyuda = kFilaDeAyuda});
  for (;;) {
    ficha.limpia();
    Muestra(ficha.form);
    std::optional<TAlumno> alumno = pedido.Pide();
    if (!alumno) return;
    BorraFila(kFilaDeAyuda);
    WriteCStr({1, kFilaDeAyuda}, kAyudaDeLaFicha);
    // Held until the student is asked again, whatever ends the card.
    const Candado candado = Alumno.LockReg(*alumno, {Al_Completo, Ciclo_Actual});
    MuestraCandado(candado);
    ficha.lee(*alumno);
    Muestra(ficha.form);
    for (bool listo = false; !listo;) {
      switch (ficha.form.Edit()) {
        case CEsc: listo = true; break;
        case CSave: listo = Graba(ficha, *alumno, candado, false); break;
        case CBorra: listo = Graba(ficha, *alumno, candado, true); break;
        default: break;
      }
    }
    MarcaBloqueo(false);
  }
}

}  // namespace tizaro
