// Files: reading, durable writing, renaming and byte locks. Every failure is an ErrorArchivo that names the file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/rutas.h"

namespace tizaro {

class ErrorArchivo : public ErrorFatal {
 public:
  ErrorArchivo(const Ruta& ruta, int codigo);
  int Codigo() const { return codigo_; }  // an errno value
  const Ruta& Nombre() const { return ruta_; }
  // What went wrong, in the office's words: "el disco está lleno".
  std::string Causa() const;

 private:
  Ruta ruta_;
  int codigo_;
};

// An open file. Programs started from here do not inherit it.
class Archivo {
 public:
  enum class Modo {
    Lectura,    // it must exist
    Escritura,  // read and write; created when missing
    Nuevo,      // read and write; it must not exist
    Vaciado,    // read and write; created or emptied
  };
  enum class Bloqueo { Compartido, Exclusivo };

  Archivo(const Ruta& ruta, Modo modo);
  Archivo(Archivo&& otro) noexcept;
  Archivo& operator=(Archivo&& otro) noexcept;
  ~Archivo();

  const Ruta& Nombre() const { return ruta_; }
  int64_t Tamano() const;

  // Fewer bytes than asked for only at the end of the file.
  std::string Lee(int64_t posicion, size_t largo) const;
  void Escribe(int64_t posicion, std::string_view bytes);
  void Trunca(int64_t largo);
  // What was written survives a power cut once this returns.
  void Sincroniza();

  // A lock belongs to this open file and dies with it or with its process. The byte need not exist.
  bool IntentaBloquear(int64_t byte, Bloqueo bloqueo, int64_t largo = 1);
  void Bloquea(int64_t byte, Bloqueo bloqueo);  // waits for it
  void Desbloquea(int64_t byte, int64_t largo = 1) noexcept;
  // The length of someone else's lock that would refuse this one; 0 when there is none.
  int64_t BloqueoAjeno(int64_t byte, Bloqueo bloqueo) const;

 private:
  friend class PalabraCompartida;

  Ruta ruta_;
  int descriptor_;
};

// The first eight bytes of a file (created when missing), which every process reads and writes at once and without a
// system call. They reach the disk some time later.
class PalabraCompartida {
 public:
  explicit PalabraCompartida(const Ruta& ruta);
  PalabraCompartida(const PalabraCompartida&) = delete;
  ~PalabraCompartida();

  uint64_t Lee() const { return __atomic_load_n(palabra_, __ATOMIC_ACQUIRE); }
  void Escribe(uint64_t valor) { __atomic_store_n(palabra_, valor, __ATOMIC_RELEASE); }

 private:
  uint64_t* palabra_;
};

// Tells a forked process from its parent, whose open files and locks it shares.
int NumeroDeProceso();

// The whole file, or nothing when it does not exist.
std::optional<std::string> LeeArchivo(const Ruta& ruta);

// Gives the file these contents durably. A reader, or a crash, finds the old file or the new one, whole.
void ReemplazaArchivo(const Ruta& ruta, std::string_view bytes);

// Removes from the folder the copies that a process left when it was killed while it replaced a file: each is named
// "<file>.<process number>.tmp", and those of a process that still runs are being written and stay. What cannot be
// removed is left, and a folder that cannot be read is passed over.
void BorraTemporalesAbandonados(const Ruta& carpeta);

// Makes the folder, and those it lies in, when it is not there, durably; one that another process has just made is as
// good.
void CreaCarpeta(const Ruta& carpeta);

void Renombra(const Ruta& origen, const Ruta& destino);
void SincronizaCarpeta(const Ruta& carpeta);

// Tests put a function here to stop or fail the operations that change a disk: it answers 0, or the errno to fail with.
enum class OperacionDeDisco { Escritura, Sincronizacion, Renombrado };
extern std::function<int(OperacionDeDisco, const Ruta&)> FallaDeDisco;

}  // namespace tizaro
