#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/archivos.h"

namespace tizaro::motor {

// What a transaction did to each table, by name.
using Cambios = std::map<std::string, std::string>;

// The installation's journal: every commit since the last checkpoint (docs/formats.md).
//
// A record counts once its writer has synced it and has published the journal's new end in the lock file. Readers stop
// at that end, so they never meet a record that is half written or that may yet fail, and any flaw before it is damage.
class Diario {
 public:
  Diario(Ruta ruta, const Ruta& archivoDeCerrojos) : ruta_(std::move(ruta)), publicado_(archivoDeCerrojos) {}

  const Ruta& Nombre() const { return ruta_; }
  int64_t Largo() const { return fin_; }

  bool HayNovedades() const { return sello_ || publicado_.Lee() != Marca(generacion_, fin_); }
  // The commits not yet read.
  std::vector<Cambios> LeeNovedades();
  // A checkpoint has ended this journal: go on with Abre.
  bool Vencido() const { return sello_ || GeneracionDe(publicado_.Lee()) != generacion_; }

  // These need the exclusive turn on the files.
  // Goes to the start of the current journal. False unless it follows directly on all that was read before.
  bool Abre();
  // The files to replace, when this journal was sealed and the checkpoint that did it is not finished.
  const std::vector<std::string>* SelloPendiente() const;
  void EmpiezaElSiguiente();

  // These need the turn to write.
  // Whether a writer died after the published end.
  bool HayRestos() const;
  // Publishes the whole records found there and cuts off the rest.
  void Recupera();
  // Durable when they return, and without effect when they throw an ErrorArchivo; any other ErrorFatal leaves the
  // record to count whole or not at all, as a crash would. They need all news read.
  void Agrega(const Cambios& cambios);
  void Sella(const std::vector<std::string>& archivos);
  void Sincroniza() { archivo_->Sincroniza(); }

 private:
  static uint64_t Marca(uint32_t generacion, uint32_t fin) { return uint64_t{generacion} << 32 | fin; }
  static uint32_t GeneracionDe(uint64_t marca) { return marca >> 32; }
  static uint32_t FinDe(uint64_t marca) { return static_cast<uint32_t>(marca); }

  [[noreturn]] void Danado() const;
  void Crea(uint32_t generacion) const;
  uint32_t GeneracionEn(const Archivo& archivo) const;
  std::string LeeHasta(int64_t desde, int64_t hasta) const;
  uint32_t SumaDeCabecera(std::string_view cabecera, uint32_t posicion) const;
  std::optional<std::string_view> RegistroEn(std::string_view bytes, uint32_t posicion) const;
  // Goes through the records from `desde` to `hasta`, which must all be whole and sound, until `cada` answers false.
  // Answers where it stopped.
  uint32_t Recorre(uint32_t desde, int64_t hasta, const std::function<bool(std::string_view)>& cada) const;
  void AgregaRegistro(std::string_view contenido);
  // Cuts off a record that failed. False when the disk refused that too.
  bool Anula() noexcept;

  Ruta ruta_;
  PalabraCompartida publicado_;
  std::optional<Archivo> archivo_;
  uint32_t generacion_ = 0;
  uint32_t fin_ = 0;       // of what was read
  int64_t reservado_ = 0;  // the file's size, when last seen
  std::optional<std::vector<std::string>> sello_;
};

}  // namespace tizaro::motor
