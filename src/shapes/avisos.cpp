/*
 * Gives screens shared ways to show a lock, ask a question and report a write, with GrabaOAvisa
 * adding the message for a refusal to the outcome that IntentaGrabar works out.
 */
#include "shapes/avisos.h"

#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {

void MarcaBloqueo(bool bloqueado) {
  // The blanks are as wide as the mark, so they wipe it whole.
  WriteStr({1, 1}, bloqueado ? " ** " : "    ", bloqueado ? kInverso | kParpadeo : kNormal);
}

bool MuestraCandado(const Candado& candado) {
  MarcaBloqueo(!candado);
  if (!candado) ShowLock(candado.Usuario());
  return static_cast<bool>(candado);
}

bool ConfiBorra() {
  const Ventana ventana({30, 12, 64, 14});
  GotoXY({3, 1});
  writeh("Confirma Borrado (~S~/~N~) ? : ");
  return EsperaUnaDe({'S', 'N'}) == 'S';
}

void AvisaQueNoSeGrabo() { Mensaje(kAtencion, "Imposible de Grabar !!!!!"); }

bool GrabaOAvisa(const std::function<bool()>& escritura) {
  const Intento intento = IntentaGrabar(escritura);
  if (intento == Intento::Rehusado) AvisaQueNoSeGrabo();
  return intento == Intento::Grabado;
}

Intento IntentaGrabar(const std::function<bool()>& escritura) {
  bool grabado = false;
  // The captured flag keeps two failures apart: a file that fails gives SinDisco, while a write
  // that runs and answers false gives Rehusado.
  if (!IntentaConArchivos([&] { grabado = escritura(); })) return Intento::SinDisco;
  return grabado ? Intento::Grabado : Intento::Rehusado;
}

namespace {

char EsperaEnVentana(const Aviso& aviso, std::initializer_list<char> teclas) {
  // The window lasts until the key is read, as it closes on return.
  const Ventana ventana(aviso.lugar);
  WriteCStr({1, 2}, aviso.texto);
  WriteCStr({1, 4}, aviso.pie);
  Beep();
  return EsperaUnaDe(teclas);
}

}  // namespace

void AvisaEnVentana(const Aviso& aviso) { EsperaEnVentana(aviso, {CEsc}); }

bool PreguntaEnVentana(const Aviso& aviso) { return EsperaEnVentana(aviso, {CSave, CEsc}) == CSave; }

}  // namespace tizaro
