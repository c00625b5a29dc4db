// The date, the time, waiting, chance and the machine's name: what differs from run to run, so tests replace it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tizaro {

using Milisegundos = std::chrono::milliseconds;

// The machine's own date, as YYYYMMDD.
int FechaDeLaMaquina();
// The date this process works with: the machine's, moved by as many days as FijaFechaDelSistema moved it.
int FechaDelSistema();
void FijaFechaDelSistema(int fecha);

struct HoraDelDia {
  int hora, minuto, segundo, centesimas;
};
HoraDelDia HoraDelSistema();

void Duerme(Milisegundos lapso);

// From 0 to `limite` - 1.
int Random(int limite);

// The host name.
std::string GetMachineName();

// In kilobytes: the machine's unused memory, and that plus its disk buffers.
struct Memoria {
  int64_t disponible, libre;
};
Memoria MemoriaDeLaMaquina();

// The source behind the functions above. One that is constructed stands in for the machine's until it is destroyed.
class Reloj {
 public:
  using Instante = std::chrono::sys_time<Milisegundos>;

  Reloj();
  Reloj(const Reloj&) = delete;
  virtual ~Reloj();

  virtual Instante HoraLocal() = 0;
  virtual void Espera(Milisegundos lapso) = 0;
  virtual uint32_t Azar() = 0;
  virtual std::string Maquina() = 0;

  // Midnight of a YYYYMMDD date.
  static std::chrono::sys_days Dia(int fecha);

 private:
  Reloj* anterior_;
  std::chrono::days corrimientoAnterior_;
};

}  // namespace tizaro
