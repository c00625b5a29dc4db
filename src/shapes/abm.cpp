#include "shapes/abm.h"

#include <algorithm>

#include "shapes/avisos.h"

namespace tizaro {
namespace {

constexpr const char* kPieDeLaClave = "             ~F6~: Cambia Clave de Entrada          ~ESC~: Sale           ";

void RechazaAlta(std::string_view claveNecesaria) {
  const Ventana ventana({10, 10, 71, 16}, "", kBrillante, kNormal | kMarcoSimple);
  WriteStr({1, 1}, "                Imposible de Grabar !!!!!");
  GotoXY({1, 3});
  Write(" Para Ingresos la Clave de Entrada debe ser ");
  WriteStr(WhereXY(), claveNecesaria, kInverso);
  WriteCStr({1, 5}, "                     Presione ~ESC~.");
  Beep();
  EsperaUnaDe({CEsc});
}

}  // namespace

CicloDeAbm::CicloDeAbm(PantallaDeAbm pantalla)
    : pantalla_(std::move(pantalla)), ventana_(pantalla_.ventana, pantalla_.titulo) {}

Form& CicloDeAbm::Clave(ClaveDeAbm clave) { return claves_.emplace_back(Entrada{std::move(clave)}).form; }

Form& CicloDeAbm::Datos(int pagina) {
  while (std::ssize(paginas_) < pagina) paginas_.emplace_back();
  return paginas_[pagina - 1];
}

void CicloDeAbm::Run() {
  WriteCStr({1, pantalla_.filaDelPie}, pantalla_.pie);
  while (PideClave()) EditaRegistro();
  if (claves_.front().ordena) claves_.front().ordena();
}

void CicloDeAbm::Muestra() {
  for (Entrada& clave : claves_)
    if (clave.siempreVisible) clave.form.Show();
  if (paginas_.size() > 1) {
    Datos(pagina_).Show(pantalla_.areaDePagina);
  } else {
    Datos().Show();
  }
}

bool CicloDeAbm::PideClave() {
  EmpiezaRegistro();
  pagina_ = 1;
  Muestra();
  if (EditaClave() == CEsc) return false;
  existe_ = LeeRegistro(claves_[clave_].modo);
  pagina_ = claves_[clave_].pagina;
  return true;
}

char CicloDeAbm::EditaClave() {
  if (claves_.size() == 1) return claves_.front().form.Primero().Edit();

  BorraFila(pantalla_.filaDelPie);
  WriteCStr({1, pantalla_.filaDelPie}, kPieDeLaClave);
  for (;; clave_ = (clave_ + 1) % claves_.size()) {
    Entrada& clave = claves_[clave_];
    clave.ordena();
    Muestra();
    WriteStr(pantalla_.lugarDelOrden, clave.rotulo, kInverso);
    clave.form.Show();
    if (const char tecla = clave.form.EditaHasta({CBusca, CSave, CEsc}); tecla != CBusca) {
      BorraFila(pantalla_.filaDelPie);
      WriteCStr({1, pantalla_.filaDelPie}, pantalla_.pie);
      return tecla;
    }
  }
}

void CicloDeAbm::EditaRegistro() {
  bloqueoPendiente_ = existe_;
  for (bool sigue = true; sigue;) {
    TomaCandado();
    Muestra();
    switch (const char tecla = Datos(pagina_).Edit()) {
      case CEsc: sigue = false; break;
      // After a refused write the form stays, with what was typed.
      case CSave: sigue = !Guarda() && !Bloqueado() && !AltaPorNombre(); break;
      case CBorra: sigue = !Elimina(); break;
      case CAnt: Pasa(IxLectura::Previous); break;
      case CSig: Pasa(IxLectura::Next); break;
      case CPgUp: pagina_ = std::max(pagina_ - 1, 1); break;
      case CPgDn: pagina_ = std::min<int>(pagina_ + 1, std::ssize(paginas_)); break;
      default:
        if (OtraTecla) OtraTecla(tecla);
    }
  }
  candado_ = {};
  MarcaBloqueo(false);
}

// Getting the lock reads the record again, since whoever held it may have changed it.
void CicloDeAbm::TomaCandado() {
  if (!bloqueoPendiente_) return;
  candado_ = {};
  candado_ = BloqueaRegistro();
  bloqueoPendiente_ = !MuestraCandado(candado_);
}

// A key that has no record stands between its neighbours: after a step that finds none, the walk goes back to where
// the search for that key left it, so that the step the other way reads the record next to the key.
void CicloDeAbm::Pasa(IxLectura sentido) {
  if (LeeRegistro(sentido)) {
    bloqueoPendiente_ = existe_ = true;
    return;
  }
  Beep();
  if (!existe_) VuelveALaClave();
}

bool CicloDeAbm::Guarda() {
  if (Bloqueado()) {
    Beep();
    return false;
  }
  if (AltaPorNombre()) {
    RechazaAlta(claves_.front().rotulo);
    return false;
  }
  avisado_ = false;
  bool grabado = false;
  // A disk that fails has been explained, and the record stays on the screen as it was typed.
  if (!IntentaConArchivos([&] { grabado = GrabaRegistro(existe_); })) return false;
  if (!grabado) {
    if (!avisado_) AvisaQueNoSeGrabo();
    return false;
  }
  bloqueoPendiente_ = !std::exchange(existe_, true);
  return true;
}

bool CicloDeAbm::Elimina() {
  if (Bloqueado() || !existe_) {
    Beep();
    return false;
  }
  const std::string pregunta = Pregunta();
  if (!(pregunta.empty() ? ConfiBorra() : MensajeConf(kAtencion, pregunta))) return false;
  return GrabaOAvisa([this] { return BorraRegistro(); });
}

}  // namespace tizaro
