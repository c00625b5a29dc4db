/*
 * Turns failed system calls on files into errors that carry the path and the errno. Llama repeats
 * an interrupted call, and AntesDe lets a test fail a write, a sync or a rename before it happens.
 * ReemplazaArchivo writes a copy beside the file, syncs it, renames it over the old one and syncs
 * the folder, in that order. The copy's name carries the process number, by which
 * BorraTemporalesAbandonados tells an abandoned copy from one in use.
 */
#include "platform/archivos.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/cp437.h"

namespace tizaro {

std::function<int(OperacionDeDisco, const Ruta&)> FallaDeDisco;

namespace {

std::string CausaDe(int codigo) {
  switch (codigo) {
    case ENOENT:
    case ENOTDIR: return "no existe";
    case EEXIST: return "ya existe";
    case EISDIR: return "es una carpeta";
    case EACCES:
    case EPERM: return "no hay permiso";
    case EROFS: return "el disco es de sólo lectura"_cp;
    case ENOSPC:
    case EDQUOT: return "el disco está lleno"_cp;
    case ENODEV: return "la unidad no está disponible"_cp;
    case EIO: return "falla del disco";
    default: return DeUtf8(std::strerror(codigo));
  }
}

// Makes a system call, again when a signal interrupts it.
auto Llama(const Ruta& ruta, auto llamada) {
  // Fits only calls that answer a negative number and set errno; posix_fallocate and mmap report
  // otherwise and are checked by hand.
  while (true) {
    const auto resultado = llamada();
    if (resultado >= 0) return resultado;
    if (errno != EINTR) throw ErrorArchivo(ruta, errno);
  }
}

void AntesDe(OperacionDeDisco operacion, const Ruta& ruta) {
  if (!FallaDeDisco) return;
  if (const int codigo = FallaDeDisco(operacion, ruta)) throw ErrorArchivo(ruta, codigo);
}

int Banderas(Archivo::Modo modo) {
  switch (modo) {
    case Archivo::Modo::Escritura: return O_RDWR | O_CREAT;
    case Archivo::Modo::Nuevo: return O_RDWR | O_CREAT | O_EXCL;
    case Archivo::Modo::Vaciado: return O_RDWR | O_CREAT | O_TRUNC;
    case Archivo::Modo::Lectura: break;
  }
  return O_RDONLY;
}

int PideBloqueo(int descriptor, int orden, short tipo, int64_t byte, int64_t largo = 1) {
  // Open-file locks require l_pid to be 0. The bare result goes back with errno set, because
  // IntentaBloquear must tell a refusal from a failure.
  struct flock rango = {.l_type = tipo, .l_whence = SEEK_SET, .l_start = byte, .l_len = largo, .l_pid = 0};
  return fcntl(descriptor, orden, &rango);
}

// Exclusivo needs a file open for writing, so it fails on one opened as Lectura.
short Tipo(Archivo::Bloqueo bloqueo) { return bloqueo == Archivo::Bloqueo::Exclusivo ? F_WRLCK : F_RDLCK; }

constexpr std::string_view kSufijoTemporal = ".tmp";

// The copy of `ruta` that the process is writing to take its place.
Ruta RutaTemporal(const Ruta& ruta, pid_t proceso) {
  return ruta.native() + "." + std::to_string(proceso) + std::string(kSufijoTemporal);
}

// The process that made a file named as RutaTemporal names them.
std::optional<pid_t> ProcesoDelTemporal(std::string_view nombre) {
  // With "notas.txt.4321.tmp", the suffix goes, the last dot splits off "4321", and the answer is
  // 4321. ".4321.tmp" has no file part and is refused.
  if (!nombre.ends_with(kSufijoTemporal)) return std::nullopt;
  nombre.remove_suffix(kSufijoTemporal.size());
  const auto punto = nombre.rfind('.');
  if (punto == std::string_view::npos || punto == 0) return std::nullopt;
  const std::string_view numero = nombre.substr(punto + 1);
  pid_t proceso = 0;
  const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), proceso);
  // An empty number already counts as an error, so front() is not reached on an empty view.
  // "04321" and "12x" are refused because to_string would not write them. Zero and negatives must
  // not reach kill, where they mean process groups.
  if (error != std::errc() || fin != numero.data() + numero.size() || numero.front() == '0' || proceso <= 0)
    return std::nullopt;
  return proceso;
}

// All the workstations run on one machine, so a process that is not found here has ended.
bool Corre(pid_t proceso) { return kill(proceso, 0) == 0 || errno == EPERM; }

// A new file beside `ruta`. No other process uses its name, and this one writes one such copy at a time, so a file
// already there was left by an earlier process of the same number.
Archivo CreaAlLado(const Ruta& ruta) {
  const Ruta temporal = RutaTemporal(ruta, getpid());
  for (int intento = 1;; ++intento) {
    try {
      return {temporal, Archivo::Modo::Nuevo};
    } catch (const ErrorArchivo& error) {
      if (error.Codigo() != EEXIST || intento == 2) throw ErrorArchivo(ruta, error.Codigo());
    }
    unlink(temporal.c_str());
  }
}

}  // namespace

ErrorArchivo::ErrorArchivo(const Ruta& ruta, int codigo)
    : ErrorFatal("Error en el archivo " + TextoDeRuta(ruta) + ": " + CausaDe(codigo)), ruta_(ruta), codigo_(codigo) {}

std::string ErrorArchivo::Causa() const { return CausaDe(codigo_); }

Archivo::Archivo(const Ruta& ruta, Modo modo)
    : ruta_(ruta), descriptor_(Llama(ruta, [&] { return open(ruta.c_str(), Banderas(modo) | O_CLOEXEC, 0666); })) {}

Archivo::Archivo(Archivo&& otro) noexcept
    : ruta_(std::move(otro.ruta_)), descriptor_(std::exchange(otro.descriptor_, -1)) {}

// The file held before is not closed here: it passes to `otro`, and its descriptor and locks stay
// with that object.
Archivo& Archivo::operator=(Archivo&& otro) noexcept {
  std::swap(ruta_, otro.ruta_);
  std::swap(descriptor_, otro.descriptor_);
  return *this;
}

Archivo::~Archivo() {
  if (descriptor_ >= 0) close(descriptor_);
}

int64_t Archivo::Tamano() const {
  struct stat estado = {};
  Llama(ruta_, [&] { return fstat(descriptor_, &estado); });
  if (S_ISDIR(estado.st_mode)) throw ErrorArchivo(ruta_, EISDIR);
  return estado.st_size;
}

std::string Archivo::Lee(int64_t posicion, size_t largo) const {
  std::string bytes(largo, '\0');
  size_t leidos = 0;
  // pread may give less than asked before the end, so only 0 ends the loop early. Asking for 100
  // bytes at 50 in a 120-byte file gives 70.
  while (leidos < largo) {
    const auto mas =
        Llama(ruta_, [&] { return pread(descriptor_, &bytes[leidos], largo - leidos, posicion + leidos); });
    if (mas == 0) break;
    leidos += mas;
  }
  bytes.resize(leidos);
  return bytes;
}

void Archivo::Escribe(int64_t posicion, std::string_view bytes) {
  AntesDe(OperacionDeDisco::Escritura, ruta_);
  while (!bytes.empty()) {
    const auto escritos = Llama(ruta_, [&] { return pwrite(descriptor_, bytes.data(), bytes.size(), posicion); });
    bytes.remove_prefix(escritos);
    posicion += escritos;
  }
}

void Archivo::Trunca(int64_t largo) {
  AntesDe(OperacionDeDisco::Escritura, ruta_);
  Llama(ruta_, [&] { return ftruncate(descriptor_, largo); });
}

void Archivo::Sincroniza() {
  AntesDe(OperacionDeDisco::Sincronizacion, ruta_);
  Llama(ruta_, [&] { return fdatasync(descriptor_); });
}

bool Archivo::IntentaBloquear(int64_t byte, Bloqueo bloqueo, int64_t largo) {
  if (PideBloqueo(descriptor_, F_OFD_SETLK, Tipo(bloqueo), byte, largo) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  throw ErrorArchivo(ruta_, errno);
}

// The system detects no deadlock between these locks: two processes that wait for each other's
// byte wait for ever, so callers need a common order.
void Archivo::Bloquea(int64_t byte, Bloqueo bloqueo) {
  Llama(ruta_, [&] { return PideBloqueo(descriptor_, F_OFD_SETLKW, Tipo(bloqueo), byte); });
}

void Archivo::Desbloquea(int64_t byte, int64_t largo) noexcept {
  PideBloqueo(descriptor_, F_OFD_SETLK, F_UNLCK, byte, largo);
}

int64_t Archivo::BloqueoAjeno(int64_t byte, Bloqueo bloqueo) const {
  struct flock rango = {.l_type = Tipo(bloqueo), .l_whence = SEEK_SET, .l_start = byte, .l_len = 1, .l_pid = 0};
  // The call overwrites `rango` with the lock in the way, or sets l_type to F_UNLCK. Another's
  // lock of 5 bytes over this one gives 5.
  Llama(ruta_, [&] { return fcntl(descriptor_, F_OFD_GETLK, &rango); });
  return rango.l_type == F_UNLCK ? 0 : rango.l_len;
}

PalabraCompartida::PalabraCompartida(const Ruta& ruta) {
  const Archivo archivo(ruta, Archivo::Modo::Escritura);
  // Reserved now, because a full disk found through the mapping would kill the program.
  if (const int codigo = posix_fallocate(archivo.descriptor_, 0, sizeof *palabra_)) throw ErrorArchivo(ruta, codigo);
  // The mapping outlives the descriptor, which closes when the constructor ends. A new file reads
  // as 0.
  void* memoria = mmap(nullptr, sizeof *palabra_, PROT_READ | PROT_WRITE, MAP_SHARED, archivo.descriptor_, 0);
  if (memoria == MAP_FAILED) throw ErrorArchivo(ruta, errno);
  palabra_ = static_cast<uint64_t*>(memoria);
}

PalabraCompartida::~PalabraCompartida() { munmap(palabra_, sizeof *palabra_); }

int NumeroDeProceso() { return getpid(); }

std::optional<std::string> LeeArchivo(const Ruta& ruta) {
  try {
    const Archivo archivo(ruta, Archivo::Modo::Lectura);
    return archivo.Lee(0, archivo.Tamano());
  } catch (const ErrorArchivo& error) {
    if (error.Codigo() == ENOENT) return std::nullopt;
    throw;
  }
}

void ReemplazaArchivo(const Ruta& ruta, std::string_view bytes) {
  Archivo nuevo = CreaAlLado(ruta);
  try {
    nuevo.Escribe(0, bytes);
    // Synced before the rename; otherwise a crash could leave the final name on contents that
    // never reached the disk.
    nuevo.Sincroniza();
    Renombra(nuevo.Nombre(), ruta);
  } catch (const ErrorArchivo& error) {
    unlink(nuevo.Nombre().c_str());
    throw ErrorArchivo(ruta, error.Codigo());
  }
  // Makes the rename itself last. It is outside the `try` because the new file is already in
  // place; a failure here names the folder. absolute() gives a bare file name a parent.
  SincronizaCarpeta(std::filesystem::absolute(ruta).parent_path());
}

void BorraTemporalesAbandonados(const Ruta& carpeta) {
  std::error_code error;
  for (auto entrada = std::filesystem::directory_iterator(carpeta, error);
       !error && entrada != std::filesystem::directory_iterator(); entrada.increment(error)) {
    const auto proceso = ProcesoDelTemporal(entrada->path().filename().native());
    // Kept apart from `error`, which would end the loop: an entry whose type cannot be read is
    // just passed over.
    std::error_code sinTipo;
    if (proceso && !Corre(*proceso) && entrada->is_regular_file(sinTipo)) unlink(entrada->path().c_str());
  }
}

void CreaCarpeta(const Ruta& carpeta) {
  std::error_code error;
  if (std::filesystem::is_directory(carpeta, error)) return;
  AntesDe(OperacionDeDisco::Escritura, carpeta);
  if (std::filesystem::create_directories(carpeta, error))
    SincronizaCarpeta(std::filesystem::absolute(carpeta).parent_path());
  if (error) throw ErrorArchivo(carpeta, error.value());
}

void Renombra(const Ruta& origen, const Ruta& destino) {
  AntesDe(OperacionDeDisco::Renombrado, destino);
  // A failure names the destination, since the source may be a temporary copy that means nothing
  // to the user.
  Llama(destino, [&] { return std::rename(origen.c_str(), destino.c_str()); });
}

// A folder can be opened only for reading; syncing it makes the names created or renamed in it
// last.
void SincronizaCarpeta(const Ruta& carpeta) { Archivo(carpeta, Archivo::Modo::Lectura).Sincroniza(); }

}  // namespace tizaro
