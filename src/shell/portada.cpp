/*
 * Paints the opening and closing screens and settles the date in between. Saluda draws the desktop
 * first, because the title window and then the date window open on top of it. The title waits for
 * a key, and the date goes onto the top bar only once it has been confirmed.
 */
#include "shell/portada.h"

#include "ui/forms/form.h"
#include "ui/protector.h"
#include "util/nombres.h"

namespace tizaro {
namespace {

void DibujaEscritorio() {
  Abre_Pantalla(U'░'_cp, kBrillante);
  BorraFila(1, kInverso);
  BorraFila(kFilas, kInverso);
  PrintMsg({1, kFilas}, "  Administración de Tizaros V 2.00  │"_cp, kInverso);
}

void Presenta() {
  WriteCStr({1, 2}, "     ~    Administración de Tizaros      ~"_cp);
  WriteStr({1, 4}, "       V 2.50 (Año 2000 √)  --  01/10/1999"_cp);
  WriteStr({1, 6}, "    Análisis ......... :   Equipo Tizaro"_cp);
  WriteStr({1, 7}, "    Programación ..... :   Equipo Tizaro"_cp);
  // Lives until the function returns, so the cursor stays hidden while the title waits for its
  // key.
  const CursorApagado sinCursor;
  ReadChar();
}

Fecha PideFecha(Fecha hoy) {
  const auto [anio, mes, dia] = GetAMD(hoy);
  LowVideo();
  ClrScr();
  WriteCStr({6, 2},
            FormatStr("La fecha actual es ~%s %d~ de ~%s~ de ~%d~.", DiaStr[Ndia(hoy)], dia, MesStr[mes], anio));
  WriteStr({6, 4}, "Ingrese nueva fecha (DDMMAA) o ENTER para continuar :");
  // Starting from hoy lets a plain ENTER return the same date, which is what ends the loop in
  // VeriFecha. Leaving the field with another key, or with a date of 0, edits it again.
  Fecha fecha = hoy;
  FDate campo({60, 4}, "", fecha);
  while (campo.Edit() != CEnter || fecha == 0) continue;
  return fecha;
}

// A new date is shown again in words before it is accepted.
void VeriFecha() {
  const Ventana ventana({4, 17, 76, 23}, " Fecha del Sistema ");
  // Each answer that differs from the system's date is set and asked about again, so the loop ends
  // only when the answer and the system agree.
  for (Fecha fecha; (fecha = PideFecha(GetFecha())) != GetFecha();) FijaFechaDelSistema(fecha);
  PrintMsg({69, 1}, "│ "_cp + MFecha(GetFecha()), kInverso);
}

}  // namespace

void Saluda() {
  DibujaEscritorio();
  const Ventana ventana({16, 5, 64, 14});
  Presenta();
  VeriFecha();
}

void Despide() {
  constexpr int kSalidasPorDespedida = 5;
  if (Random(kSalidasPorDespedida) == 0) {
    ClrScr_Chau();
  } else {
    Abre_Pantalla(' ', kNormal);
  }
  // Takes a key that is already waiting; with none there is no pause.
  if (KeyPressed()) ReadKey();
}

}  // namespace tizaro
