#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/archivos.h"
#include "platform/turno_de_escritura.h"

namespace tizaro::motor {

using Bloqueo = Archivo::Bloqueo;

// One workstation's locks, all of them byte ranges of the installation's lock file (docs/formats.md).
class Cerrojos {
 public:
  // The engine's own locks, which are waited for. Whoever holds Archivos must not wait for Escritura.
  enum class Turno {
    Escritura,  // a transaction or a checkpoint
    Archivos,   // shared to read table files, exclusive to create or replace them or the journal
  };

  class Guardia {
   public:
    Guardia(Cerrojos& cerrojos, Turno turno, Bloqueo bloqueo = Bloqueo::Exclusivo);
    Guardia(const Guardia&) = delete;
    ~Guardia() { archivo_.Desbloquea(byte_); }

   private:
    Archivo& archivo_;
    int64_t byte_;
    std::optional<TurnoDeEscritura> escritura_;  // tells the key reader and the print job that they may not wait
  };

  Cerrojos(Ruta ruta, std::string usuario) : ruta_(std::move(ruta)), usuario_(std::move(usuario)) {}

  // Runs `accion` in the turn to write, unless another workstation has it.
  void SiNadieEscribe(const std::function<void()>& accion);

  // Locks on names never wait, and are counted.
  bool Toma(const std::string& nombre, Bloqueo bloqueo);
  void Suelta(const std::string& nombre, Bloqueo bloqueo);
  void SueltaDelTodo(const std::string& nombre) noexcept;
  void SueltaLosQueEmpiezan(std::string_view prefijo);
  // Whether Toma would be refused.
  bool Ajeno(const std::string& nombre, Bloqueo bloqueo);
  const std::string& UltimoAjeno() const { return ultimoAjeno_; }

  // Gives up everything.
  void Cierra() noexcept;

 private:
  struct Cuenta {
    int compartidos = 0;
    int exclusivos = 0;
    int& De(Bloqueo bloqueo) { return bloqueo == Bloqueo::Exclusivo ? exclusivos : compartidos; }
  };

  void OlvidaLoHeredado() noexcept;
  Archivo& Abierto();
  int64_t Puesto();

  Ruta ruta_;
  std::string usuario_;
  std::string ultimoAjeno_;
  int proceso_ = NumeroDeProceso();
  std::optional<Archivo> archivo_;
  int64_t puesto_ = 0;  // from 1, once it has one
  std::map<std::string, Cuenta, std::less<>> tomados_;
};

}  // namespace tizaro::motor
