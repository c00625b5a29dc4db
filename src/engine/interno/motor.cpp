#include "engine/interno/motor.h"

#include <cassert>

#include "engine/interno/bytes.h"

namespace tizaro::motor {
namespace {

using Turno = Cerrojos::Turno;

constexpr std::string_view kDiario = "TIZARO.JNL";
constexpr std::string_view kCerrojos = "TIZARO.LCK";

// The one spelling of a path under which all workstations know it.
std::string Canonico(std::string_view ruta) {
  std::string canonico(ruta);
  for (char& letra : canonico) {
    if (letra >= 'a' && letra <= 'z') letra += 'A' - 'a';
    if (letra == '/' && &letra != canonico.data()) letra = '\\';
  }
  return canonico;
}

}  // namespace

Motor::Motor(const Ruta& carpeta, PxOpciones opciones)
    : opciones_(std::move(opciones)),
      carpeta_(carpeta),
      cerrojos_(RutaReal(kCerrojos, carpeta_.Raiz()), opciones_.usuario),
      diario_(RutaReal(kDiario, carpeta_.Raiz()), RutaReal(kCerrojos, carpeta_.Raiz())) {
  {
    // After a power cut the published end may lag. If someone is writing, they have already seen to that.
    const Cerrojos::Guardia archivos(cerrojos_, Turno::Archivos);
    diario_.Abre();
    cerrojos_.SiNadieEscribe([&] { diario_.Recupera(); });
  }
  AlDia();
}

void Motor::Cierra() noexcept {
  try {
    if (anidadas_ == 0 && (diario_.HayNovedades() || !enDiario_.empty())) Consolida();
  } catch (const std::exception&) {
    // Nothing is lost: the journal keeps it for the next checkpoint.
  }
  turno_.reset();
  cerrojos_.Cierra();
}

// Tables

PxStatus Motor::CreaTabla(const PxEstructura& estructura) {
  const Cerrojos::Guardia archivos(cerrojos_, Turno::Archivos);
  if (carpeta_.Existe(estructura.Nombre())) return kPxTablaExistente;
  carpeta_.Crea(estructura);
  return kPxOk;
}

PxStatus Motor::AbreTabla(const PxEstructura& estructura, Tabla*& tabla) {
  const std::string nombre = Canonico(estructura.Nombre());
  if (!carpeta_.Existe(estructura.Nombre())) return kPxTablaInexistente;
  if (const auto conocida = tablas_.find(nombre);
      conocida != tablas_.end() && !estructura.MismasFilas(conocida->second.Estructura()))
    throw ErrorFatal("La tabla " + nombre + " ya fue abierta con otros campos");

  tabla = &tablas_.try_emplace(nombre, nombre, estructura).first->second;
  int& cursores = cursores_[tabla];
  if (cursores == 0 && EnRed() && !cerrojos_.Toma(CerrojoDeUso(*tabla), Bloqueo::Compartido)) return kPxTablaOcupada;
  ++cursores;
  return kPxOk;
}

void Motor::CierraTabla(const Tabla& tabla) {
  if (--cursores_[&tabla] == 0) cerrojos_.SueltaLosQueEmpiezan(tabla.Nombre() + "|");
}

void Motor::Carga(Tabla& tabla) {
  while (!tabla.Cargada()) {
    AlDia();
    // The files must be those that this journal continues, and no checkpoint may replace them meanwhile.
    const Cerrojos::Guardia archivos(cerrojos_, Turno::Archivos, Bloqueo::Compartido);
    if (diario_.HayNovedades()) AplicaNovedades();
    if (!diario_.Vencido()) carpeta_.Carga(tabla);
  }
  const auto cambios = enDiario_.find(tabla.Nombre());
  if (cambios == enDiario_.end() || tabla.Aplica(cambios->second)) return;
  tabla.Descarga();
  throw ErrorDeDatos(diario_.Nombre(), "no corresponde a la tabla " + tabla.Nombre());
}

// Following the journal

void Motor::LeeDiario() {
  AplicaNovedades();
  while (diario_.Vencido()) {
    CambiaDeDiario();
    AplicaNovedades();
  }
}

void Motor::AplicaNovedades() {
  for (const Cambios& cambios : diario_.LeeNovedades()) {
    for (const auto& [nombre, filas] : cambios) {
      enDiario_[nombre] += filas;
      const auto tabla = tablas_.find(nombre);
      // What does not fit is reported when the table is next loaded.
      if (tabla != tablas_.end() && tabla->second.Cargada() && !tabla->second.Aplica(filas)) tabla->second.Descarga();
    }
  }
}

// Whoever comes here first finishes the checkpoint, so it makes no difference whether its author died.
void Motor::CambiaDeDiario() {
  const Cerrojos::Guardia turno(cerrojos_, Turno::Archivos);
  if (const auto* archivos = diario_.SelloPendiente()) {
    carpeta_.Reemplaza(*archivos);
    diario_.EmpiezaElSiguiente();
  }
  if (!diario_.Abre())
    for (auto& [nombre, tabla] : tablas_) tabla.Descarga();
  enDiario_.clear();
  consolidarDesde_ = opciones_.limiteDelDiario;
}

// Transactions

void Motor::TomaElTurno() {
  turno_.emplace(cerrojos_, Turno::Escritura);
  try {
    AlDia();
    if (!diario_.HayRestos()) return;
    diario_.Recupera();
    AlDia();
  } catch (...) {
    turno_.reset();
    throw;
  }
}

size_t Motor::Empieza() {
  if (anidadas_ == 0) TomaElTurno();
  ++anidadas_;
  return escrituras_.size();
}

void Motor::Termina() noexcept {
  if (--anidadas_ > 0) return;
  escrituras_.clear();
  turno_.reset();
}

void Motor::Escribe(Tabla& tabla, IdFila antes, IdFila despues) {
  escrituras_.push_back({&tabla, antes, despues});
  tabla.Reemplaza(antes, despues);
}

void Motor::Deshace(size_t inicio) noexcept {
  for (; escrituras_.size() > inicio; escrituras_.pop_back()) {
    const auto& [tabla, antes, despues] = escrituras_.back();
    tabla->Reemplaza(despues, antes);
  }
  Termina();
}

// Once the journal has the commit, so has every other workstation. Whatever follows cannot fail, or this workstation's
// memory would lack what the journal holds, and its next checkpoint would drop it: all that may fail comes before.
void Motor::Confirma() {
  if (anidadas_ == 1 && !escrituras_.empty()) {
    Cambios cambios;
    for (const auto& [tabla, antes, despues] : escrituras_) tabla->Anota(antes, despues, cambios[tabla->Nombre()]);
    const std::vector<std::string> sueltas = EnRed() ? CerrojosDeFilasBorradas() : std::vector<std::string>();
    HazSitioEnDiario(cambios);
    try {
      diario_.Agrega(cambios);
    } catch (...) {
      std::erase_if(enDiario_, [](const auto& tabla) { return tabla.second.empty(); });
      throw;
    }
    Confirmado(cambios, sueltas);
  }
  Termina();
}

void Motor::HazSitioEnDiario(const Cambios& cambios) {
  for (const auto& [nombre, filas] : cambios) {
    std::string& anotado = enDiario_[nombre];
    anotado.reserve(anotado.size() + filas.size());
  }
}

// The locks of the rows that the commit deletes. Only now: a row might have come back, by an undo or by being written
// again.
std::vector<std::string> Motor::CerrojosDeFilasBorradas() const {
  std::vector<std::string> cerrojos;
  for (const auto& [tabla, antes, despues] : escrituras_) {
    if (antes == kNinguna) continue;
    const char* fila = (*tabla->Almacen())[antes];
    if (tabla->Busca(fila) == kNinguna) cerrojos.push_back(CerrojoDeFila(*tabla, tabla->ClaveDe(fila)));
  }
  return cerrojos;
}

void Motor::Confirmado(const Cambios& cambios, const std::vector<std::string>& sueltas) noexcept {
  static_assert(
      noexcept(cerrojos_.SueltaDelTodo(sueltas.front()))&& noexcept(IntentaConsolidar())&& noexcept(Termina()));
  for (const auto& [nombre, filas] : cambios) enDiario_.find(nombre)->second += filas;  // in the room made for it
  for (const std::string& cerrojo : sueltas) cerrojos_.SueltaDelTodo(cerrojo);
  if (diario_.Largo() > consolidarDesde_) IntentaConsolidar();
}

// Checkpoints

void Motor::Consolida() {
  assert(anidadas_ == 0);
  const size_t inicio = Empieza();
  try {
    if (!enDiario_.empty()) ConsolidaEnTurno();
  } catch (...) {
    Deshace(inicio);
    throw;
  }
  Termina();
}

void Motor::IntentaConsolidar() noexcept {
  try {
    ConsolidaEnTurno();
  } catch (const std::exception&) {
    // The commit stands. A disk that stays full must not slow down every one that follows.
    consolidarDesde_ = diario_.Largo() + opciones_.limiteDelDiario;
  }
}

void Motor::ConsolidaEnTurno() {
  // A seal that failed and was cut off must not come back, after a power cut, to find its files half rewritten.
  diario_.Sincroniza();
  std::vector<std::string> archivos;
  try {
    for (const auto& [nombre, filas] : enDiario_) PreparaArchivos(nombre, archivos);
  } catch (...) {
    carpeta_.Descarta(archivos);
    throw;
  }
  try {
    diario_.Sella(archivos);
  } catch (const ErrorArchivo&) {
    // Without its seal nobody will ever rename them. A seal that may still count keeps them for whoever finishes it.
    carpeta_.Descarta(archivos);
    throw;
  }
  CambiaDeDiario();
}

void Motor::PreparaArchivos(const std::string& nombre, std::vector<std::string>& archivos) {
  std::optional<Tabla> ajena;  // one that only other workstations use
  const auto conocida = tablas_.find(nombre);
  Tabla& tabla = conocida != tablas_.end() ? conocida->second : ajena.emplace(nombre, carpeta_.EstructuraDe(nombre));
  if (!tabla.Cargada()) Carga(tabla);
  carpeta_.Prepara(tabla, archivos);
}

// Locks

std::string Motor::CerrojoDeArchivo(std::string_view nombre) { return "|A" + Canonico(nombre); }

std::string Motor::CerrojoDeFila(const Tabla& tabla, std::string_view clave) {
  return (tabla.Nombre() + "|F").append(clave);
}

PxStatus Motor::Bloquea(const std::string& cerrojo, Bloqueo bloqueo, PxStatus rechazo) {
  if (!EnRed()) return kPxSinRed;
  return cerrojos_.Toma(cerrojo, bloqueo) ? kPxOk : rechazo;
}

}  // namespace tizaro::motor
