/*
 * Lets a test act as the person at a program's keyboard, in strict alternation. Envia puts keys in
 * the shared Enlace and passes the turn; the program draws and reads through TerminalDePrueba,
 * which passes the turn back when it needs a key that is not there. Ejecuta wraps the program and
 * stores its exit code before the last turn. The turns take the place of a lock on Enlace, so each
 * side should touch it only in its own turn. A derived class must end the program before ~Operador
 * unmaps that memory.
 */
#include "support/operador.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "platform/terminal.h"
#include "ui/teclas.h"

namespace tizaro {

// Memory that the test and the program share, even across a fork. They take turns, handed over by a byte on a socket.
struct Enlace {
  std::array<char16_t, 1024> teclas;
  size_t enviadas = 0;
  size_t leidas = 0;
  std::optional<char> interrupcion;
  int miradasEnVano = 0;
  // Idle time granted by Descansa that timed waits have not used up yet.
  Milisegundos descanso{0};

  Imagen imagen;
  Imagen alSonar;  // the screen at the last beep
  int beeps = 0;
  std::optional<int> codigoDeSalida;
  bool detenido = false;
  bool conError = false;
  // A fixed array, because the heap memory of a std::string would belong to the child process
  // alone.
  std::array<char, 1024> error{};
};

namespace {

constexpr Milisegundos kPaciencia = std::chrono::seconds(45);

// Sends the terminating zero of the literal; MSG_NOSIGNAL keeps a vanished peer from raising
// SIGPIPE.
void PasaTurno(int lado) { send(lado, "", 1, MSG_NOSIGNAL); }

// False when the other side is gone.
bool RecibeTurno(int lado) {
  char byte;
  return TEMP_FAILURE_RETRY(recv(lado, &byte, 1, 0)) == 1;
}

class TerminalDePrueba : public Terminal {
 public:
  TerminalDePrueba(Enlace& enlace, int lado) : enlace_(enlace), lado_(lado) {}

  void Actualiza(const Imagen& imagen) override {
    // After the close, drawing done while unwinding does not replace the last screen the test saw.
    if (!cerrado_) enlace_.imagen = imagen;
  }
  void Refresca() override {}
  void Campana() override {
    ++enlace_.beeps;
    enlace_.alSonar = enlace_.imagen;
  }

  // A limit of zero only polls: it sees an interruption, not the queued keys, and does not give up
  // the turn. Other timed waits use up the rest before taking keys: with a rest of 5000, a limit
  // of 2000 and no keys queued, two waits run out and the third hands over the turn with 1000
  // left.
  bool Espera(std::optional<Milisegundos> plazo) override {
    if (plazo == Milisegundos(0)) return tecla_ || Mira();
    while (!tecla_) {
      if (plazo && enlace_.descanso >= *plazo) {
        enlace_.descanso -= *plazo;
        Duerme(*plazo);
        return false;
      }
      if (enlace_.leidas < enlace_.enviadas) {
        tecla_ = enlace_.teclas[enlace_.leidas++];
        // A key press ends the rest, so nothing left of it can expire a later wait.
        enlace_.descanso = {};
      } else {
        CedeTurno();
      }
    }
    return true;
  }

  int TomaTecla() override { return std::exchange(tecla_, std::nullopt).value(); }

 private:
  bool Mira() {
    // Counts down only while an interruption is pending: with 2, two looks fail and the third
    // finds it.
    if (!enlace_.interrupcion || enlace_.miradasEnVano-- > 0) return false;
    tecla_ = Ord(*std::exchange(enlace_.interrupcion, std::nullopt));
    return true;
  }

  void CedeTurno() {
    PasaTurno(lado_);
    cerrado_ = !RecibeTurno(lado_);
    if (cerrado_) throw FinDeSesion();
  }

  Enlace& enlace_;
  int lado_;
  std::optional<int> tecla_;
  bool cerrado_ = false;
};

}  // namespace

Operador::Operador() {
  void* memoria = mmap(nullptr, sizeof(Enlace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  int lados[2];
  if (memoria == MAP_FAILED || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, lados) != 0)
    throw std::system_error(errno, std::generic_category());
  enlace_ = std::construct_at(static_cast<Enlace*>(memoria));
  ladoDeLaPrueba_ = lados[0];
  ladoDelPrograma_ = lados[1];
}

Operador::~Operador() {
  if (enlace_->conError && !errorVisto_) ADD_FAILURE() << "The program stopped: " << Error() << "\n" << Pantalla();
  close(ladoDeLaPrueba_);
  CierraLadoDelPrograma();
  munmap(enlace_, sizeof(Enlace));
}

void Operador::Ejecuta(const std::function<int()>& programa) {
  TerminalDePrueba terminal(*enlace_, ladoDelPrograma_);
  ConectaTerminal(&terminal);
  DescartaPendientes();
  int codigo = 1;
  try {
    codigo = programa();
  } catch (const FinDeSesion&) {
    // The test is over.
  } catch (const std::exception& error) {
    enlace_->conError = true;
    // Leaves the last byte zero, so a long message is cut but still terminated.
    std::string_view(error.what()).copy(enlace_->error.data(), enlace_->error.size() - 1);
  }
  // Disconnected before the turn is passed, since terminal is a local and the test goes on at
  // once.
  ConectaTerminal(nullptr);
  enlace_->codigoDeSalida = codigo;
  PasaTurno(ladoDelPrograma_);
}

void Operador::CierraLadoDelPrograma() {
  if (ladoDelPrograma_ >= 0) close(std::exchange(ladoDelPrograma_, -1));
}

void Operador::EsperaTurno() {
  pollfd espera = {.fd = ladoDeLaPrueba_, .events = POLLIN};
  if (TEMP_FAILURE_RETRY(poll(&espera, 1, kPaciencia.count())) != 1) {
    ADD_FAILURE() << "The program hangs:\n" << Pantalla();
    Abandona();
    terminado_ = true;
  } else if (!RecibeTurno(ladoDeLaPrueba_)) {
    ADD_FAILURE() << "The program crashed:\n" << Pantalla();
    terminado_ = true;
  } else if (enlace_->detenido) {
    Abandona();
    terminado_ = true;
  } else {
    terminado_ = enlace_->codigoDeSalida.has_value();
  }
}

void Operador::Detiene() {
  enlace_->detenido = true;
  PasaTurno(ladoDelPrograma_);
  while (true) pause();
}

bool Operador::Cortado() const { return enlace_->detenido; }

void Operador::CedeTurno() {
  if (terminado_) return;
  PasaTurno(ladoDeLaPrueba_);
  EsperaTurno();
}

void Operador::CierraTerminal() {
  // Closes one direction only: the program's recv sees the end and its wait throws, yet it can
  // still pass turns. The loop is there because a program may wait for keys again while unwinding,
  // before its exit code is set.
  shutdown(ladoDeLaPrueba_, SHUT_WR);
  while (!terminado_) EsperaTurno();
}

Operador& Operador::Envia(std::u16string_view teclas) {
  // 1500 keys go as 1024 and then 476. What the program read is dropped after each turn, so if it
  // ends early the rest is what the failure counts.
  while (!teclas.empty() && !terminado_) {
    enlace_->enviadas = teclas.copy(enlace_->teclas.data(), enlace_->teclas.size());
    enlace_->leidas = 0;
    CedeTurno();
    teclas.remove_prefix(enlace_->leidas);
  }
  if (!teclas.empty()) ADD_FAILURE() << "The program ended with " << teclas.size() << " keys unread:\n" << Pantalla();
  return *this;
}

Operador& Operador::Escribe(std::string_view texto) {
  std::u16string teclas;
  while (!texto.empty()) teclas += Ord(CodigoDeCaracter(cp437::TomaCaracter(texto)));
  return Envia(teclas);
}

Operador& Operador::Tecla(char codigo, int veces) { return Envia(std::u16string(veces, Ord(codigo))); }

Operador& Operador::Teclas(std::initializer_list<char> codigos) {
  std::u16string teclas;
  for (const char codigo : codigos) teclas += Ord(codigo);
  return Envia(teclas);
}

Operador& Operador::CtrlF10() { return Envia(std::u16string(1, kTeclaDeMemoria)); }

Operador& Operador::Interrumpe(char codigo, int miradasEnVano) {
  enlace_->interrupcion = codigo;
  enlace_->miradasEnVano = miradasEnVano;
  return *this;
}

Operador& Operador::Descansa(Milisegundos lapso) {
  enlace_->descanso += lapso;
  CedeTurno();
  return *this;
}

namespace {

std::string TextoDe(const Imagen& imagen, Punto lugar, int largo) {
  std::string texto;
  for (; largo > 0 && kPantallaEntera.Contiene(lugar); --largo, ++lugar.x)
    texto += AUtf8(Glifo(imagen[lugar].caracter));
  return texto;
}

std::string LineaDe(const Imagen& imagen, int fila) {
  std::string linea = TextoDe(imagen, {1, fila}, kColumnas);
  // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row goes.
  linea.erase(linea.find_last_not_of(' ') + 1);
  return linea;
}

TextoDePantalla PantallaDe(const Imagen& imagen) {
  TextoDePantalla pantalla;
  for (int fila = 1; fila <= kFilas; ++fila) pantalla += LineaDe(imagen, fila) + '\n';
  return pantalla;
}

}  // namespace

std::string Operador::Texto(Punto lugar, int largo) const { return TextoDe(enlace_->imagen, lugar, largo); }

std::string Operador::Linea(int fila) const { return LineaDe(enlace_->imagen, fila); }
TextoDePantalla Operador::Pantalla() const { return PantallaDe(enlace_->imagen); }
TextoDePantalla Operador::PantallaAlSonar() const { return PantallaDe(enlace_->alSonar); }

Punto Operador::Busca(std::string_view texto) const {
  for (int fila = 1; fila <= kFilas; ++fila) {
    // Both texts are compared in the code page, where a character is one byte, so the index plus 1
    // is the column.
    const size_t columna = DeUtf8(Texto({1, fila}, kColumnas)).find(DeUtf8(texto));
    if (columna != std::string::npos) return {static_cast<int>(columna) + 1, fila};
  }
  return {};
}

int Operador::AtributoEn(Punto lugar) const {
  return kPantallaEntera.Contiene(lugar) ? enlace_->imagen[lugar].atributo : -1;
}

const Imagen& Operador::Celdas() const { return enlace_->imagen; }
Punto Operador::Cursor() const { return enlace_->imagen.cursor; }
bool Operador::CursorVisible() const { return enlace_->imagen.cursorVisible; }
int Operador::Beeps() const { return enlace_->beeps; }

int Operador::CodigoDeSalida() {
  // Asking while the program runs does not count, so a later exception still fails the test.
  errorVisto_ = terminado_;
  return enlace_->codigoDeSalida.value_or(-1);
}

std::string Operador::Error() {
  errorVisto_ = terminado_;
  return AUtf8(enlace_->error.data());
}

void PrintTo(const TextoDePantalla& pantalla, std::ostream* salida) { *salida << '\n' << pantalla.c_str(); }

void PrintTo(const Punto& lugar, std::ostream* salida) { *salida << '{' << lugar.x << ", " << lugar.y << '}'; }

}  // namespace tizaro
