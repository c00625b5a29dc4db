#include "shapes/avisos.h"

#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {

void MarcaBloqueo(bool bloqueado) {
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
  if (!IntentaConArchivos([&] { grabado = escritura(); })) return Intento::SinDisco;
  return grabado ? Intento::Grabado : Intento::Rehusado;
}

namespace {

char EsperaEnVentana(Rect lugar, std::string_view texto, std::string_view pie, std::initializer_list<char> teclas) {
  const Ventana ventana(lugar);
  WriteCStr({1, 2}, texto);
  WriteCStr({1, 4}, pie);
  Beep();
  return EsperaUnaDe(teclas);
}

}  // namespace

void AvisaEnVentana(Rect lugar, std::string_view texto, std::string_view pie) {
  EsperaEnVentana(lugar, texto, pie, {CEsc});
}

bool PreguntaEnVentana(Rect lugar, std::string_view texto, std::string_view pie) {
  return EsperaEnVentana(lugar, texto, pie, {CSave, CEsc}) == CSave;
}

}  // namespace tizaro
