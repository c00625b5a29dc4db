#include "engine/interno/cerrojos.h"

#include "engine/interno/bytes.h"

namespace tizaro::motor {
namespace {

constexpr int64_t kPuestos = 1000;
constexpr int64_t kLargoDeUsuario = 32;
constexpr int64_t kBytesPorNombre = 1024;

// A lock on a name starts here and is as long as its holder's seat number. So any two overlap, and whoever is refused
// learns from the length where to read the holder's name.
int64_t ByteDe(std::string_view nombre) {
  uint64_t resumen = 0xCBF29CE484222325;  // FNV-1a
  for (const char byte : nombre) resumen = (resumen ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
  constexpr uint64_t kPrimero = uint64_t{1} << 52;
  return (kPrimero + resumen % kPrimero) * kBytesPorNombre;
}

}  // namespace

Cerrojos::Guardia::Guardia(Cerrojos& cerrojos, Turno turno, Bloqueo bloqueo)
    : archivo_(cerrojos.Abierto()), byte_(static_cast<int64_t>(turno)) {
  archivo_.Bloquea(byte_, bloqueo);
  if (turno == Turno::Escritura) escritura_.emplace();
}

// A forked process shares its parent's open file, and would release the parent's locks as if they were its own.
void Cerrojos::OlvidaLoHeredado() noexcept {
  if (proceso_ == NumeroDeProceso()) return;
  proceso_ = NumeroDeProceso();
  archivo_.reset();
  Cierra();
}

void Cerrojos::Cierra() noexcept {
  // Closing would not be enough while a forked process keeps the file open. Length 0 is all of it.
  if (archivo_ && proceso_ == NumeroDeProceso()) archivo_->Desbloquea(0, 0);
  archivo_.reset();
  tomados_.clear();
  puesto_ = 0;
}

Archivo& Cerrojos::Abierto() {
  OlvidaLoHeredado();
  if (!archivo_) archivo_.emplace(ruta_, Archivo::Modo::Escritura);
  return *archivo_;
}

int64_t Cerrojos::Puesto() {
  Archivo& archivo = Abierto();
  for (int64_t puesto = 1; puesto_ == 0; ++puesto) {
    if (puesto > kPuestos) throw ErrorDeDatos(ruta_, "hay demasiados puestos de trabajo");
    if (!archivo.IntentaBloquear(puesto * kLargoDeUsuario, Bloqueo::Exclusivo)) continue;
    std::string usuario = usuario_;
    usuario.resize(kLargoDeUsuario);
    archivo.Escribe(puesto * kLargoDeUsuario, usuario);
    puesto_ = puesto;
  }
  return puesto_;
}

void Cerrojos::SiNadieEscribe(const std::function<void()>& accion) {
  if (!Abierto().IntentaBloquear(static_cast<int64_t>(Turno::Escritura), Bloqueo::Exclusivo)) return;
  const Guardia turno(*this, Turno::Escritura);
  accion();
}

bool Cerrojos::Toma(const std::string& nombre, Bloqueo bloqueo) {
  const int64_t puesto = Puesto();
  const auto tomado = tomados_.find(nombre);
  const bool yaEsExclusivo = tomado != tomados_.end() && tomado->second.exclusivos > 0;
  const auto intenta = [&] { return archivo_->IntentaBloquear(ByteDe(nombre), bloqueo, puesto); };
  // A holder that leaves before its name is asked gives us a second try.
  if (!yaEsExclusivo && !intenta() && (Ajeno(nombre, bloqueo) || !intenta())) return false;
  ++tomados_[nombre].De(bloqueo);
  return true;
}

void Cerrojos::Suelta(const std::string& nombre, Bloqueo bloqueo) {
  OlvidaLoHeredado();
  const auto tomado = tomados_.find(nombre);
  if (tomado == tomados_.end() || tomado->second.De(bloqueo) == 0) return;
  Cuenta& cuenta = tomado->second;
  if (--cuenta.De(bloqueo) > 0 || cuenta.exclusivos > 0) return;
  if (cuenta.compartidos > 0) {
    archivo_->IntentaBloquear(ByteDe(nombre), Bloqueo::Compartido, puesto_);
  } else {
    SueltaDelTodo(nombre);
  }
}

void Cerrojos::SueltaDelTodo(const std::string& nombre) noexcept {
  OlvidaLoHeredado();
  if (tomados_.erase(nombre) > 0) archivo_->Desbloquea(ByteDe(nombre), puesto_);
}

void Cerrojos::SueltaLosQueEmpiezan(std::string_view prefijo) {
  OlvidaLoHeredado();
  auto tomado = tomados_.lower_bound(prefijo);
  for (; tomado != tomados_.end() && tomado->first.starts_with(prefijo); tomado = tomados_.erase(tomado))
    archivo_->Desbloquea(ByteDe(tomado->first), puesto_);
}

bool Cerrojos::Ajeno(const std::string& nombre, Bloqueo bloqueo) {
  const int64_t puesto = Abierto().BloqueoAjeno(ByteDe(nombre), bloqueo);
  if (puesto == 0) return false;
  const std::string usuario = archivo_->Lee(puesto * kLargoDeUsuario, kLargoDeUsuario);
  ultimoAjeno_ = usuario.substr(0, usuario.find('\0'));
  return true;
}

}  // namespace tizaro::motor
