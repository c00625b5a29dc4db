// The maintenance cycle ("altas, bajas y modificaciones"): ask for a key, show that record or a new one, and let the
// user save it (F2), delete it (F10) or step to its neighbours (Ctrl-Left, Ctrl-Right). A record stays locked while it
// is shown; one that another workstation holds can only be looked at.
//
//   Abm<RBancoTipo> abm(Banco, {.ventana = {9, 9, 71, 20}, .titulo = " A,B,M de Bancos ", .filaDelPie = 9});
//   RBancoTipo& r = abm.Registro();
//   abm.Clave().Add<FWord>({2, 2}, " Numero : ", r.NUMERO, 1, 999);
//   abm.Datos().Add<FStr>({2, 5}, " Nombre : ", r.NOMBRE, 30);
//   abm.Run();
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "tables/tabla.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"

namespace tizaro {

inline constexpr const char* kPieDeAbm = "  ~^←~:Anterior   ~^→~:Próximo   ~F2~:Graba   ~F10~:Borra   ~ESC~:Sale"_cp;
// Of a record on several pages.
inline constexpr const char* kPieDeAbmConPaginas =
    " ~^←~: Ant.   ~^→~: Próx.   ~F2~: Graba   ~PgUp/PgDn~: Pág.Ant/Sig   ~ESC~: Sale"_cp;

struct PantallaDeAbm {
  Rect ventana;
  std::string titulo;
  int filaDelPie = 0;
  std::string pie = kPieDeAbm;
  Rect areaDePagina = {};    // with several pages: the part of the screen that they share
  Punto lugarDelOrden = {};  // with several keys: where the name of the one in use is written
};

// One of several keys that a record can be asked for by. F6 goes from each to the next.
struct ClaveDeAbm {
  std::string rotulo;
  std::function<void()> ordena;     // puts the table in this key's order
  IxLectura modo = IxLectura::Key;  // a name is searched with SKey, and then cannot start a new record
  int pagina = 1;                   // the page that a record found by it opens on
  bool siempreVisible = false;      // it lies outside the pages, and stays on view above them
};

// What the cycle does whatever the record is.
class CicloDeAbm {
 public:
  CicloDeAbm(const CicloDeAbm&) = delete;

  // The form of the only key, or of one more of several. The first is the table's own.
  Form& Clave(ClaveDeAbm clave = {.siempreVisible = true});
  // The form of a page of data. PgUp and PgDn go through them.
  Form& Datos(int pagina = 1);

  // Until ESC is pressed on the key.
  void Run();

  // For a screen's own keys, which come here with what has been typed already in the record.
  std::function<void(char tecla)> OtraTecla;
  // Another workstation holds the record shown.
  bool Bloqueado() const { return !candado_; }
  // Saves as F2 does, and stays on the record. A refusal has been explained when this answers false.
  bool Guarda();
  // Called by a write that has told the user itself why it refused, so that the cycle adds nothing.
  void YaAvisado() { avisado_ = true; }

 protected:
  explicit CicloDeAbm(PantallaDeAbm pantalla);
  virtual ~CicloDeAbm() = default;

  virtual void EmpiezaRegistro() = 0;
  virtual bool LeeRegistro(IxLectura modo) = 0;
  // Searches the record's key again, for the walk alone: the record on the screen does not change.
  virtual void VuelveALaClave() = 0;
  virtual Candado BloqueaRegistro() = 0;
  virtual bool GrabaRegistro(bool existe) = 0;
  virtual bool BorraRegistro() = 0;
  virtual std::string Pregunta() const = 0;

 private:
  struct Entrada : ClaveDeAbm {
    Form form{Fin_Enter};
  };

  bool PideClave();
  char EditaClave();
  void EditaRegistro();
  void TomaCandado();
  void Muestra();
  void Pasa(IxLectura sentido);
  bool Elimina();
  bool AltaPorNombre() const { return !existe_ && claves_[clave_].modo != IxLectura::Key; }

  PantallaDeAbm pantalla_;
  Ventana ventana_;
  std::deque<Entrada> claves_;
  std::deque<Form> paginas_;
  size_t clave_ = 0;
  int pagina_ = 1;
  bool existe_ = false;
  Candado candado_;
  bool bloqueoPendiente_ = false;  // the record shown is stored, and its lock is not ours yet
  bool avisado_ = false;
};

// The window opens with the constructor, so a screen may draw its own rules and captions before Run.
template <class R>
class Abm final : public CicloDeAbm {
 public:
  // `tabla` is a Tabla<R>, or anything with the same Lee, LockReg, Graba, Refo and Borra.
  Abm(auto& tabla, PantallaDeAbm pantalla)
      : CicloDeAbm(std::move(pantalla)),
        Graba([&tabla](const R& nuevo) {
          const Ventana aviso = ShowActual();
          return tabla.Graba(nuevo);
        }),
        Refo([&tabla](const R& viejo, const R& nuevo) {
          const Ventana aviso = ShowActual();
          return tabla.Refo(viejo, nuevo);
        }),
        Borra([&tabla](const R& viejo) { return tabla.Borra(viejo); }),
        lee_([&tabla](R& registro, IxLectura modo) { return tabla.Lee(registro, modo); }),
        bloquea_([&tabla](R& registro) { return tabla.LockReg(registro); }) {}

  // The record on the screen, which the fields are bound to.
  R& Registro() { return registro_; }

  // What a new record starts as. It gets the one last shown.
  std::function<R(const R& anterior)> Nuevo = [](const R&) { return R{}; };
  // The text of the question before deleting, when it is to name the record.
  std::function<std::string(const R&)> PreguntaDeBorrado;
  // The writes, for a screen that adds rules to them. After a false the user is told that nothing was saved, unless the
  // write called YaAvisado.
  std::function<bool(const R& nuevo)> Graba;
  std::function<bool(const R& viejo, const R& nuevo)> Refo;
  std::function<bool(const R& viejo)> Borra;

 private:
  void EmpiezaRegistro() override { registro_ = Nuevo(registro_); }

  bool LeeRegistro(IxLectura modo) override {
    R leido = registro_;
    // A step past the last leaves the walk on it, so the first step back reads the record shown again.
    if (!lee_(leido, modo)) return false;
    registro_ = guardado_ = leido;
    return true;
  }

  void VuelveALaClave() override {
    R buscado = registro_;
    lee_(buscado, IxLectura::Key);
  }

  Candado BloqueaRegistro() override {
    Candado candado = bloquea_(guardado_);
    if (candado) registro_ = guardado_;
    return candado;
  }

  bool GrabaRegistro(bool existe) override {
    if (!(existe ? Refo(guardado_, registro_) : Graba(registro_))) return false;
    guardado_ = registro_;
    return true;
  }

  bool BorraRegistro() override { return Borra(guardado_); }
  std::string Pregunta() const override { return PreguntaDeBorrado ? PreguntaDeBorrado(guardado_) : ""; }

  std::function<bool(R&, IxLectura)> lee_;
  std::function<Candado(R&)> bloquea_;
  R registro_{};
  R guardado_{};  // as the table has it
};

}  // namespace tizaro
