#include "accounting/books/cash/caja.h"

#include "platform/pantalla.h"
#include "shapes/avisos.h"
#include "tables/accounting/caja.h"
#include "ui/forms/form.h"
#include "ui/teclas.h"
#include "ui/ventanas.h"

namespace tizaro {
namespace {

constexpr int kFilaDeTeclas = 13;

// Every clearing keeps the date, so that several movements of one day are typed in a row.
void RCero(RCajaTipo& r) { r = {.Fecha = r.Fecha}; }

void TeclasDeCarga() {
  WriteCStr({1, kFilaDeTeclas}, "            ~F2~: Graba           ~F6~: Busca          ~ESC~: Sale          ");
}

void TeclasDeConsulta() {
  BorraFila(kFilaDeTeclas);
  WriteCStr({1, kFilaDeTeclas}, "        ~^\x1b~:Ant.        ~^\x1a~:Próx.        ~F10~:Borra         ~ESC~:Sale"_cp);
}

// After a search that found nothing on the date: true when the user wants to see the movements that follow it.
bool QuiereConsultar(bool existe) {
  const Ventana ventana({11, 12, 70, 18}, "", kBrillante, 0x8F);
  WriteCStr({2, 2}, "   El Movimiento buscado No Existe en el archivo.");
  if (!existe) {
    WriteCStr({2, 4}, "               Presione ~ESC~ para salir.");
    EsperaUnaDe({CEsc});
    return false;
  }
  WriteCStr({2, 4}, " Presione [ ~V~ ] para ver los demás o ~ESC~ para salir."_cp);
  return EsperaUnaDe({CEsc, 'V', 'v'}) != CEsc;
}

bool ConfiBorra() {
  const Ventana ventana({30, 15, 64, 17}, "");
  WriteCStr({3, 1}, "Confirma Borrado (~S~/~N~) ? : ");
  return UpCase(EsperaUnaDe({'S', 's', 'N', 'n'})) == 'S';
}

// Shows the movement in `r` and steps from it in date order until ESC or a deletion. `r` ends cleared.
void Consultas(Form& form, RCajaTipo& r, RCajaTipo& enPantalla) {
  TeclasDeConsulta();
  for (;;) {
    enPantalla = r;
    form.Show();
    const char tecla = ReadChar();
    if (tecla == CEsc) break;
    if (tecla == CSig || tecla == CAnt) {
      // A step past the last leaves the walk on it, so the first step back reads the movement shown again.
      RCajaTipo vecino = r;
      if (Caja.Lee(vecino, IdxCajaFecha, tecla == CSig ? IxLectura::Next : IxLectura::Previous)) {
        r = vecino;
      } else {
        Beep();
      }
    } else if (tecla == CBorra && ConfiBorra()) {
      // A movement that a file kept from going stays on view, to be deleted again.
      const Intento baja = IntentaGrabar([&] { return Caja.Borra(r); });
      if (baja == Intento::Grabado) break;
      if (baja == Intento::Rehusado) Beep();
    }
  }
  RCero(r);
  TeclasDeCarga();
}

// F6: the first movement of the date typed, or one after it if the user wants.
void Busca(Form& form, RCajaTipo& r, RCajaTipo& enPantalla) {
  RCajaTipo hallado{.Fecha = r.Fecha};
  if (Caja.Lee(hallado, IdxCajaFecha, IxLectura::Key)) {
    r = hallado;
  } else {
    const bool existe = Caja.Lee(hallado, IdxCajaFecha, IxLectura::Next);
    if (!QuiereConsultar(existe)) {
      RCero(r);
      return;
    }
    r = hallado;
  }
  Consultas(form, r, enPantalla);
}

}  // namespace

void AbmCaja() {
  const Ventana ventana({4, 7, 76, 22}, " A,B,M de Movimientos de Caja ");
  RCajaTipo r{.Fecha = GetFecha()};
  RCero(r);
  RCajaTipo enPantalla = r;
  Form form;
  form.Add<FDate>({2, 2}, " Fecha           : ", enPantalla.Fecha);
  form.Add<FWord>({2, 4}, " Legajo          : ", enPantalla.NLeg, 0, 999);
  form.Add<FStr>({2, 6}, " Descripción     : "_cp, enPantalla.Desc, 25);
  form.Add<FChar>({2, 8}, " Ing/Egr [E/I]   : ", enPantalla.Ing_Egr, "EI");
  form.Add<FImporte>({2, 10}, " Importe         : ", enPantalla.Importe, 12, 2);
  TeclasDeCarga();
  for (;;) {
    enPantalla = r;
    form.Show();
    const char tecla = form.Edit();
    if (tecla == CEsc) return;
    if (tecla == CSave) {
      r = enPantalla;
      // A movement that was not saved stays on the form, to be saved again.
      if (GrabaOAvisa([&] { return IxGrabaCaja(r); })) RCero(r);
    } else if (tecla == CBusca) {
      r = enPantalla;
      Busca(form, r, enPantalla);
    }
  }
}

}  // namespace tizaro
