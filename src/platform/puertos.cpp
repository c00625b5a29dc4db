/*
 * Delivers print jobs to the destination set for a port. A device gets the bytes as they are
 * written, a command reads them as its standard input, and a folder keeps them in a numbered file.
 * The last two sit behind PuertoReunido, which holds bytes back until a block has gathered or
 * Termina or Entrega is called; destroying a port flushes nothing, so a job must end with Termina.
 * Commands and the batch print both run through Ejecuta.
 */
#include "platform/puertos.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ajustes.h"
#include "platform/archivos.h"

namespace tizaro {
namespace {

constexpr const char* kShell = "/bin/sh";
constexpr const char* kNada = "/dev/null";

// Runs a program in the start folder, away from the terminal, and waits for it. `entrada` is a descriptor, or -1.
bool Ejecuta(std::vector<std::string> argumentos, int entrada = -1) {
  std::vector<char*> argv;
  // argv points into the strings of `argumentos`, which must therefore stay unchanged until the
  // spawn. Taking them by value gives the writable storage that argv asks for.
  for (std::string& argumento : argumentos) argv.push_back(argumento.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addchdir_np(&acciones, CarpetaInicial().c_str());
  if (entrada >= 0)
    posix_spawn_file_actions_adddup2(&acciones, entrada, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, kNada, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, kNada, O_WRONLY, 0);
  // File actions run in the order they were added, so standard output already points at kNada when
  // it is copied to standard error.
  posix_spawn_file_actions_adddup2(&acciones, STDOUT_FILENO, STDERR_FILENO);

  sigset_t ninguna;
  sigset_t todas;
  sigemptyset(&ninguna);
  sigfillset(&todas);
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  // The child would otherwise inherit this process's blocked and ignored signals. The new session
  // also leaves it without a controlling terminal.
  posix_spawnattr_setsigmask(&atributos, &ninguna);
  posix_spawnattr_setsigdefault(&atributos, &todas);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  pid_t proceso = 0;
  const int error = posix_spawnp(&proceso, argv[0], &acciones, &atributos, argv.data(), environ);
  posix_spawnattr_destroy(&atributos);
  posix_spawn_file_actions_destroy(&acciones);
  if (error != 0) return false;

  int estado = 0;
  while (waitpid(proceso, &estado, 0) < 0)
    if (errno != EINTR) return false;
  // A program ended by a signal counts as failed, like one with a nonzero exit code.
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

class PuertoADescriptor : public Puerto {
 public:
  explicit PuertoADescriptor(int descriptor) : descriptor_(descriptor) {}
  PuertoADescriptor(const PuertoADescriptor&) = delete;
  ~PuertoADescriptor() override { close(descriptor_); }

  bool Escribe(std::string_view& bytes) override {
    while (!bytes.empty()) {
      // A write may take only part: what it took leaves `bytes` and the loop goes on with the
      // rest. EAGAIN comes from a nonblocking device that is full, and is retried once EsperaLugar
      // finds room. Zero is tested before errno, which has meaning only after a -1.
      const ssize_t escritos = write(descriptor_, bytes.data(), bytes.size());
      if (escritos > 0)
        bytes.remove_prefix(escritos);
      else if (escritos == 0 || errno != EAGAIN || !EsperaLugar())
        return false;
    }
    return true;
  }

 protected:
  int Descriptor() const { return descriptor_; }

 private:
  // A printer that takes nothing for this long is off line or out of paper.
  bool EsperaLugar() const {
    constexpr int kPacienciaEnMs = 15'000;
    pollfd espera = {.fd = descriptor_, .events = POLLOUT, .revents = 0};
    int listos = 0;
    do listos = poll(&espera, 1, kPacienciaEnMs);
    while (listos < 0 && errno == EINTR);
    // A timeout leaves `listos` at 0. The exact comparison also refuses POLLOUT when an error or
    // hang-up is reported with it.
    return listos > 0 && espera.revents == POLLOUT;
  }

  int descriptor_;
};

// Gathers the job and gives it to the command at the end, so that a command that fails can have it whole again.
class PuertoAComando : public PuertoADescriptor {
 public:
  PuertoAComando(int memoria, std::string comando) : PuertoADescriptor(memoria), comando_(std::move(comando)) {}

  bool Termina() override {
    // The offset at the end is the size, so 0 means an empty job, and the command is not run.
    if (lseek(Descriptor(), 0, SEEK_END) == 0) return true;
    // The child shares this file offset, so it must be rewound before each run; that also gives a
    // repeated call the job from its start.
    return lseek(Descriptor(), 0, SEEK_SET) == 0 && Ejecuta({kShell, "-c", comando_}, Descriptor());
  }

  bool Entrega() override {
    // Emptied only after the command succeeds. Without the final rewind, the next write would land
    // at the old offset and leave a run of zero bytes before it.
    return Termina() && ftruncate(Descriptor(), 0) == 0 && lseek(Descriptor(), 0, SEEK_SET) == 0;
  }

 private:
  std::string comando_;
};

class PuertoACarpeta : public Puerto {
 public:
  explicit PuertoACarpeta(Ruta carpeta) : carpeta_(std::move(carpeta)) {}
  PuertoACarpeta(const PuertoACarpeta&) = delete;
  // A job given up before any of it was written leaves no file for the spooler to find.
  ~PuertoACarpeta() override {
    if (!archivo_ || escritos_ > 0) return;
    std::error_code ignorado;
    std::filesystem::remove(archivo_->Nombre(), ignorado);
  }

  bool Escribe(std::string_view& bytes) override {
    if (bytes.empty()) return true;
    try {
      // The file is created by the first bytes, so an empty job makes none. `escritos_` grows only
      // after a successful write, so a repeated call passes the same values again.
      if (!archivo_) archivo_ = CreaElSiguiente();
      archivo_->Escribe(escritos_, bytes);
    } catch (const ErrorArchivo& error) {
      falla_ = error;
      return false;
    }
    escritos_ += std::ssize(bytes);
    bytes = {};
    return true;
  }

  std::optional<ErrorArchivo> Falla() const override { return falla_; }

 private:
  // atol stops at the first character that is no digit: "000012.PRN" gives 12, and a name without
  // a leading number gives 0. Nine characters at most keep the value small. A folder that cannot
  // be read also gives 0.
  long UltimoNumero() const {
    long ultimo = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator trabajo(carpeta_, error), fin; !error && trabajo != fin;
         trabajo.increment(error))
      ultimo = std::max(ultimo, std::atol(trabajo->path().filename().string().substr(0, 9).c_str()));
    return ultimo;
  }

  Archivo CreaElSiguiente() const {
    // If the highest number is 12, this tries 000013.PRN. Another process may take that name after
    // the scan; EEXIST then moves on to the next number, and other errors go to the caller.
    for (long numero = UltimoNumero() + 1;; ++numero) {
      std::array<char, 32> nombre{};
      std::snprintf(nombre.data(), nombre.size(), "%06ld.PRN", numero);
      try {
        return {carpeta_ / nombre.data(), Archivo::Modo::Nuevo};
      } catch (const ErrorArchivo& error) {
        if (error.Codigo() != EEXIST) throw;
      }
    }
  }

  Ruta carpeta_;
  std::optional<Archivo> archivo_;
  int64_t escritos_ = 0;
  std::optional<ErrorArchivo> falla_;
};

// Gathers the job's many small writes into large ones, for the ports whose bytes nobody sees before they are handed
// over: a long report costs a few system calls instead of one a line.
class PuertoReunido : public Puerto {
 public:
  explicit PuertoReunido(std::unique_ptr<Puerto> destino) : destino_(std::move(destino)) {}

  bool Escribe(std::string_view& bytes) override {
    constexpr size_t kBloque = 65536;
    // Refusing before `bytes` is touched leaves the caller's data whole for another try. Once
    // accepted, bytes are copied here, so a failure of the destination shows only in a later call.
    if (pendiente_.size() >= kBloque && !Vacia()) return false;
    pendiente_ += std::exchange(bytes, {});
    return true;
  }

  // The buffer must drain before the destination ends the job. When only the second step failed, a
  // repeated call finds the buffer empty and repeats just that step.
  bool Termina() override { return Vacia() && destino_->Termina(); }
  bool Entrega() override { return Vacia() && destino_->Entrega(); }
  std::optional<ErrorArchivo> Falla() const override { return destino_->Falla(); }

 private:
  // What the port took leaves the buffer, so that a second try repeats nothing.
  bool Vacia() {
    std::string_view resto = pendiente_;
    const bool entregado = resto.empty() || destino_->Escribe(resto);
    // `resto` views the tail of `pendiente_`, so its size is taken before the erase: with 100
    // bytes pending and 30 left, the first 70 go.
    pendiente_.erase(0, pendiente_.size() - resto.size());
    return entregado;
  }

  std::unique_ptr<Puerto> destino_;
  std::string pendiente_;
};

// The folder is made for the first job.
std::unique_ptr<Puerto> AbreCarpeta() {
  const Ruta carpeta = RutaReal(kCarpetaDeImpresos);
  CreaCarpeta(carpeta);
  // Checked here so that an unusable folder is reported on opening, not at the first flush.
  // Creating files in a folder takes both permissions.
  if (access(carpeta.c_str(), W_OK | X_OK) != 0) throw ErrorArchivo(carpeta, errno);
  return std::make_unique<PuertoReunido>(std::make_unique<PuertoACarpeta>(carpeta));
}

std::unique_ptr<Puerto> AbreComando(const std::string& comando) {
  if (comando.empty()) return nullptr;
  // The job lives in memory only. The descriptor closes on exec, but the copy made as the child's
  // standard input stays open.
  const int memoria = memfd_create("impresion", MFD_CLOEXEC);
  if (memoria < 0) return nullptr;
  return std::make_unique<PuertoReunido>(std::make_unique<PuertoAComando>(memoria, comando));
}

std::unique_ptr<Puerto> AbreDispositivo(const Ruta& ruta) {
  // O_NONBLOCK makes a full device answer EAGAIN, on which the time limit of PuertoADescriptor
  // rests. Without O_CREAT, a name that does not exist gives null.
  const int descriptor = open(ruta.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return descriptor < 0 ? nullptr : std::make_unique<PuertoADescriptor>(descriptor);
}

}  // namespace

std::unique_ptr<Puerto> AbrePuerto(int numero) {
  const std::string& destino = Ajustes.Puertos.at(numero - 1);
  if (destino.empty()) return AbreCarpeta();
  if (destino.starts_with('|')) return AbreComando(destino.substr(1));
  // An absolute destination such as /dev/lp0 replaces the start folder in this join; a relative
  // one lies under it.
  return AbreDispositivo(CarpetaInicial() / destino);
}

bool ImprimeEnLote(const Ruta& archivo) {
  const char* const interprete = std::getenv("COMSPEC");
  // Only file names are passed, because Ejecuta changes to the start folder first. An unset or
  // empty COMSPEC falls back to kShell.
  return Ejecuta(
      {interprete && *interprete ? interprete : kShell, RutaReal("PRINTPS.BAT").filename(), archivo.filename()});
}

}  // namespace tizaro
