#include "engine/interno/diario.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>

#include "engine/interno/bytes.h"
#include "platform/cp437.h"

namespace tizaro::motor {
namespace {

constexpr std::string_view kFirma = "TIZARO-1";
constexpr uint32_t kCabecera = 16;            // signature, generation, checksum
constexpr uint32_t kCabeceraDeRegistro = 12;  // length, checksum of the contents, checksum of those two
constexpr char kTransaccion = 'T';
constexpr char kSello = 'S';
// The file grows by this much at a time, because syncing is much cheaper while its size stays the same.
constexpr size_t kReserva = 64 << 10;

uint32_t Suma(std::string_view bytes) { return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()); }

bool EnBlanco(std::string_view bytes) { return bytes.find_first_not_of('\0') == std::string_view::npos; }

std::string CabeceraDe(uint32_t generacion) {
  std::string cabecera(kFirma);
  AgregaNumero(cabecera, generacion);
  AgregaNumero(cabecera, Suma(cabecera));
  return cabecera;
}

std::vector<std::string> TrozosDe(std::string_view bytes) {
  std::vector<std::string> trozos;
  for (std::string_view trozo; TomaTrozo(bytes, trozo);) trozos.emplace_back(trozo);
  return trozos;
}

Cambios CambiosDe(std::string_view bytes) {
  Cambios cambios;
  for (std::string_view tabla, filas; TomaTrozo(bytes, tabla) && TomaTrozo(bytes, filas);)
    cambios.emplace(tabla, filas);
  return cambios;
}

}  // namespace

void Diario::Danado() const { throw ErrorDeDatos(ruta_, "está dañado o incompleto"_cp); }

void Diario::Crea(uint32_t generacion) const { ReemplazaArchivo(ruta_, CabeceraDe(generacion)); }

uint32_t Diario::GeneracionEn(const Archivo& archivo) const {
  const std::string cabecera = archivo.Lee(0, kCabecera);
  if (cabecera.size() < kCabecera || cabecera != CabeceraDe(NumeroEn(cabecera, kFirma.size(), 4))) Danado();
  return NumeroEn(cabecera, kFirma.size(), 4);
}

bool Diario::Abre() {
  const uint64_t marca = publicado_.Lee();
  if (std::error_code error; !std::filesystem::exists(ruta_, error) && !error) {
    if (FinDe(marca) > kCabecera) throw ErrorArchivo(ruta_, ENOENT);  // it held commits
    Crea(GeneracionDe(marca) + 1);
  }
  Archivo archivo(ruta_, Archivo::Modo::Escritura);
  const uint32_t generacion = GeneracionEn(archivo);
  if (GeneracionDe(marca) != generacion) {
    SincronizaCarpeta(ruta_.parent_path());
    publicado_.Escribe(Marca(generacion, kCabecera));
  }
  const bool seguido = sello_ && generacion == generacion_ + 1;
  archivo_ = std::move(archivo);
  generacion_ = generacion;
  fin_ = kCabecera;
  reservado_ = 0;
  sello_.reset();
  return seguido;
}

const std::vector<std::string>* Diario::SelloPendiente() const {
  return sello_ && GeneracionEn(Archivo(ruta_, Archivo::Modo::Lectura)) == generacion_ ? &*sello_ : nullptr;
}

void Diario::EmpiezaElSiguiente() { Crea(generacion_ + 1); }

std::string Diario::LeeHasta(int64_t desde, int64_t hasta) const {
  if (hasta < desde) Danado();
  return archivo_->Lee(desde, hasta - desde);
}

// It covers the generation and the position too, so that a record is valid only where it was written.
uint32_t Diario::SumaDeCabecera(std::string_view cabecera, uint32_t posicion) const {
  std::string bytes(cabecera.substr(0, 8));
  AgregaNumero(bytes, generacion_);
  AgregaNumero(bytes, posicion);
  return Suma(bytes);
}

// The contents of the record that `bytes` start with, if it is whole and sound.
std::optional<std::string_view> Diario::RegistroEn(std::string_view bytes, uint32_t posicion) const {
  if (bytes.size() < kCabeceraDeRegistro) return std::nullopt;
  const size_t largo = NumeroEn(bytes, 0, 4);
  if (largo == 0 || largo > bytes.size() - kCabeceraDeRegistro) return std::nullopt;
  if (NumeroEn(bytes, 8, 4) != SumaDeCabecera(bytes, posicion)) return std::nullopt;
  const std::string_view contenido = bytes.substr(kCabeceraDeRegistro, largo);
  return NumeroEn(bytes, 4, 4) == Suma(contenido) ? std::optional(contenido) : std::nullopt;
}

uint32_t Diario::Recorre(uint32_t desde, int64_t hasta, const std::function<bool(std::string_view)>& cada) const {
  const std::string bytes = LeeHasta(desde, std::min(hasta, archivo_->Tamano()));
  uint32_t posicion = desde;
  while (posicion < hasta) {
    const auto contenido = RegistroEn(std::string_view(bytes).substr(posicion - desde), posicion);
    if (!contenido) Danado();
    posicion += kCabeceraDeRegistro + contenido->size();
    if (!cada(*contenido)) break;
  }
  return posicion;
}

std::vector<Cambios> Diario::LeeNovedades() {
  // A journal that was replaced has no published end any more, but it ends with a seal.
  const uint64_t marca = publicado_.Lee();
  const bool vigente = GeneracionDe(marca) == generacion_;
  const int64_t hasta = vigente ? FinDe(marca) : archivo_->Tamano();

  std::vector<Cambios> novedades;
  if (sello_) return novedades;
  fin_ = Recorre(fin_, hasta, [&](std::string_view contenido) {
    if (contenido.front() == kSello) {
      sello_ = TrozosDe(contenido.substr(1));
      return false;
    }
    novedades.push_back(CambiosDe(contenido.substr(1)));
    return true;
  });
  return novedades;
}

bool Diario::HayRestos() const { return !EnBlanco(archivo_->Lee(fin_, kCabeceraDeRegistro)); }

void Diario::Recupera() {
  const uint32_t inicio = FinDe(publicado_.Lee());
  const std::string bytes = LeeHasta(inicio, archivo_->Tamano());
  if (EnBlanco(bytes)) return;
  // A torn write is cut off only from a journal that is sound up to it: a damaged one is refused as it was found.
  Recorre(fin_, inicio, [](std::string_view) { return true; });

  std::string_view resto = bytes;
  uint32_t fin = inicio;
  while (const auto contenido = RegistroEn(resto, fin)) {
    fin += kCabeceraDeRegistro + contenido->size();
    resto = std::string_view(bytes).substr(fin - inicio);
  }
  if (!EnBlanco(resto)) {
    // Only the last write can have been torn.
    for (size_t salto = 1; salto < resto.size(); ++salto)
      if (RegistroEn(resto.substr(salto), fin + salto)) Danado();
    archivo_->Trunca(fin);
  }
  archivo_->Sincroniza();
  publicado_.Escribe(Marca(generacion_, fin));
}

void Diario::Agrega(const Cambios& cambios) {
  std::string contenido(1, kTransaccion);
  for (const auto& [tabla, filas] : cambios) {
    AgregaTrozo(contenido, tabla);
    AgregaTrozo(contenido, filas);
  }
  AgregaRegistro(contenido);
}

void Diario::Sella(const std::vector<std::string>& archivos) {
  std::string contenido(1, kSello);
  for (const std::string& archivo : archivos) AgregaTrozo(contenido, archivo);
  AgregaRegistro(contenido);
  sello_ = archivos;
}

void Diario::AgregaRegistro(std::string_view contenido) {
  const int64_t fin = fin_ + kCabeceraDeRegistro + contenido.size();
  if (fin > UINT32_MAX) throw ErrorArchivo(ruta_, EFBIG);
  std::string registro;
  AgregaNumero(registro, contenido.size());
  AgregaNumero(registro, Suma(contenido));
  AgregaNumero(registro, SumaDeCabecera(registro, fin_));
  registro += contenido;
  if (fin > reservado_) reservado_ = archivo_->Tamano();
  if (fin > reservado_) registro.resize(RedondeaA(kReserva, fin) - fin_);

  bool entero = false;
  try {
    archivo_->Escribe(fin_, registro);
    entero = true;
    archivo_->Sincroniza();
  } catch (const ErrorArchivo& error) {
    // A whole record that could not be cut off again may count for whoever comes next, so this workstation can say
    // neither that it was saved nor that it was not: it stops, and the next start finds out. Part of one never counts.
    if (!Anula() && entero) throw ErrorFatal(error.what());
    throw;
  }
  fin_ = fin;
  publicado_.Escribe(Marca(generacion_, fin_));
}

// Keeps a record that was reported as failed from being recovered later.
bool Diario::Anula() noexcept {
  reservado_ = 0;
  try {
    archivo_->Trunca(fin_);
    archivo_->Sincroniza();
    return true;
  } catch (const ErrorArchivo&) {
    // A disk that refuses this too leaves the record as a crash would: it will count whole or not at all.
    return false;
  }
}

}  // namespace tizaro::motor
