/*
 * Keeps the last number used in a small file shared by the workstations. Each Contador call builds
 * a ContadorAbierto, which holds the lock until the call ends, so the reading and writing in Toma
 * cannot mix with another's.
 */
#include "util/contador.h"

#include <cerrno>
#include <limits>

#include "platform/archivos.h"
#include "util/bytes.h"
#include "util/carpetas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr size_t kLargo = 4;

Archivo Abre(const std::string& nombre) { return {RutaReal(EPath + nombre), Archivo::Modo::Escritura}; }

// The lock is on a file apart, so that it still holds when somebody puts a copy of the counter in place.
Archivo Cerrojo(const std::string& nombre) {
  Archivo cerrojo = Abre(nombre + ".lck");
  cerrojo.Bloquea(0, Archivo::Bloqueo::Exclusivo);
  return cerrojo;
}

// The counter's file, for this workstation alone while this lives.
class ContadorAbierto {
 public:
  // cerrojo_ is declared first, so the lock is taken before the counter is opened and released
  // after it is closed.
  explicit ContadorAbierto(const std::string& nombre) : cerrojo_(Cerrojo(nombre)), archivo_(Abre(nombre + ".dat")) {}

  int Lee() const {
    const std::string bytes = archivo_.Lee(0, kLargo);
    if (!bytes.empty() && bytes.size() < kLargo) throw ErrorArchivo(archivo_.Nombre(), EIO);
    const int ultimo = LectorDeBytes(bytes).Int32();
    // Refused here because adding 1 to it would overflow.
    if (ultimo == std::numeric_limits<int>::max()) throw ErrorArchivo(archivo_.Nombre(), EOVERFLOW);
    return ultimo;
  }

  void Graba(int numero) {
    const bool nuevo = archivo_.Tamano() == 0;
    EscritorDeBytes bytes;
    bytes.Int32(numero);
    archivo_.Escribe(0, bytes.Bytes());
    archivo_.Sincroniza();
    // A new file also needs its folder entry on disk, or a crash could lose the counter.
    if (nuevo) SincronizaCarpeta(archivo_.Nombre().parent_path());
  }

 private:
  Archivo cerrojo_;
  Archivo archivo_;
};

}  // namespace

int Contador::Ultimo() const { return ContadorAbierto(nombre_).Lee(); }

int Contador::Toma() const {
  ContadorAbierto contador(nombre_);
  const int numero = contador.Lee() + 1;
  contador.Graba(numero);
  return numero;
}

void Contador::Guarda(int numero) const { ContadorAbierto(nombre_).Graba(numero); }

Numerador::Numerador(Contador contador, int propuesto, int escrito) : contador_(contador) {
  if (escrito != propuesto) escrito_ = escrito;
}

int Numerador::Siguiente() {
  if (!escrito_) return contador_.Toma();
  contador_.Guarda(*escrito_);
  // With 500 typed, the first call stores and returns 500 and the next 501.
  return (*escrito_)++;
}

std::string MRec(int64_t recibo) {
  return StrLCero(recibo / kRecibosPorSucursal, 4) + '-' + StrLCero(recibo % kRecibosPorSucursal, 8);
}

}  // namespace tizaro
