/*
 * Turns requests to terminate into a flag that keyboard waits check, and puts the terminal back
 * when the program crashes. AtiendeSenales installs both handlers. Each EsperaDeEntrada blocks the
 * signals while its owner looks for input, and ppoll in Duerme lets them in. Nothing clears the
 * flag, so once it is set every later wait throws.
 */
#include "platform/senales.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>

#include "platform/terminal.h"

namespace tizaro {
namespace {

constexpr int kPedidosDeFin[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int kCaidas[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile std::sig_atomic_t finPedido = 0;
termios modosIniciales;
std::array<char, 256> rescate;
size_t largoDeRescate = 0;

void AnotaFin(int) { finPedido = 1; }

void RescataTerminal(int senal) {
  // Uses only a buffer filled beforehand, because a signal handler must not allocate memory or
  // call curses.
  [[maybe_unused]] const ssize_t escritos = write(STDOUT_FILENO, rescate.data(), largoDeRescate);
  tcsetattr(STDIN_FILENO, TCSANOW, &modosIniciales);
  // SA_RESETHAND has already put back the default action, so this ends the process by the same
  // signal.
  raise(senal);
}

void Atiende(int senal, void (*rutina)(int), int opciones) {
  struct sigaction accion {};
  accion.sa_handler = rutina;
  accion.sa_flags = opciones;
  sigaction(senal, &accion, nullptr);
}

bool HayBytes() {
  int cantidad = 0;
  return ioctl(STDIN_FILENO, FIONREAD, &cantidad) == 0 && cantidad > 0;
}

}  // namespace

void AtiendeSenales() {
  tcgetattr(STDIN_FILENO, &modosIniciales);
  for (const int senal : kPedidosDeFin) Atiende(senal, AnotaFin, SA_RESTART);
  for (const int senal : kCaidas) Atiende(senal, RescataTerminal, static_cast<int>(SA_RESETHAND));
}

void FijaTextoDeRescate(std::string_view texto) { largoDeRescate = texto.copy(rescate.data(), rescate.size()); }

EsperaDeEntrada::EsperaDeEntrada() {
  sigset_t retenidas;
  sigemptyset(&retenidas);
  sigaddset(&retenidas, SIGWINCH);
  for (const int senal : kPedidosDeFin) sigaddset(&retenidas, senal);
  pthread_sigmask(SIG_BLOCK, &retenidas, &anterior_);
  if (!finPedido) return;
  // The destructor does not run when the constructor throws, so the mask is restored here.
  pthread_sigmask(SIG_SETMASK, &anterior_, nullptr);
  throw FinDeSesion();
}

EsperaDeEntrada::~EsperaDeEntrada() { pthread_sigmask(SIG_SETMASK, &anterior_, nullptr); }

void EsperaDeEntrada::Duerme(std::optional<Milisegundos> plazo) const {
  const int64_t milesimas = plazo.value_or(Milisegundos(0)).count();
  // For example, 1500 ms becomes 1 s and 500,000,000 ns.
  const timespec limite = {.tv_sec = milesimas / 1000, .tv_nsec = milesimas % 1000 * 1'000'000};
  pollfd entrada = {.fd = STDIN_FILENO, .events = POLLIN};
  // Ready with nothing to read means end of input. A signal makes ppoll return -1, and the next
  // EsperaDeEntrada sees the flag.
  if (ppoll(&entrada, 1, plazo ? &limite : nullptr, &anterior_) > 0 && !HayBytes()) {
    finPedido = 1;
    throw FinDeSesion();
  }
}

}  // namespace tizaro
