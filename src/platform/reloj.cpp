/*
 * Takes the date, time, waits, random numbers and host name from the machine, or from the latest
 * Reloj constructed while it lives. Both dates come from HoraLocal; the system date adds
 * `corrimiento`, a whole number of days that leaves the time of day alone. The memory figures come
 * from the machine in either case.
 */
#include "platform/reloj.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include "platform/cp437.h"

namespace tizaro {
namespace {

namespace chrono = std::chrono;

Reloj* sustituto = nullptr;
chrono::days corrimiento{0};

Reloj::Instante HoraLocal() {
  if (sustituto) return sustituto->HoraLocal();
  const auto ahora = chrono::system_clock::now();
  const std::time_t segundos = chrono::system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&segundos, &local);
  // Adding the zone's offset makes the day boundary fall at local midnight: at five hours behind
  // UTC, 02:00 becomes 21:00 of the day before.
  return chrono::floor<Milisegundos>(ahora) + chrono::seconds(local.tm_gmtoff);
}

chrono::sys_days Hoy() { return chrono::floor<chrono::days>(HoraLocal()); }

int ComoNumero(chrono::year_month_day dia) {
  return static_cast<int>(dia.year()) * 10000 + static_cast<int>(unsigned{dia.month()} * 100 + unsigned{dia.day()});
}

}  // namespace

// Each object saves the source and shift it displaces and starts with no shift, so nested ones
// must be destroyed in reverse order.
Reloj::Reloj() : anterior_(std::exchange(sustituto, this)), corrimientoAnterior_(std::exchange(corrimiento, {})) {}

Reloj::~Reloj() {
  sustituto = anterior_;
  corrimiento = corrimientoAnterior_;
}

// 20240309 splits into 2024, 3 and 9.
chrono::sys_days Reloj::Dia(int fecha) { return chrono::year(fecha / 10000) / (fecha / 100 % 100) / (fecha % 100); }

int FechaDeLaMaquina() { return ComoNumero(Hoy()); }

int FechaDelSistema() { return ComoNumero(Hoy() + corrimiento); }

// Stores a difference, not a date, so the system date still advances at midnight.
void FijaFechaDelSistema(int fecha) { corrimiento = Reloj::Dia(fecha) - Hoy(); }

HoraDelDia HoraDelSistema() {
  const Reloj::Instante ahora = HoraLocal();
  const chrono::hh_mm_ss hora(ahora - chrono::floor<chrono::days>(ahora));
  // Milliseconds are cut to hundredths: 987 gives 98.
  return {static_cast<int>(hora.hours().count()), static_cast<int>(hora.minutes().count()),
          static_cast<int>(hora.seconds().count()), static_cast<int>(hora.subseconds().count() / 10)};
}

void Duerme(Milisegundos lapso) {
  if (sustituto) return sustituto->Espera(lapso);
  std::this_thread::sleep_for(lapso);
}

int Random(int limite) {
  static std::mt19937 generador(std::random_device{}());
  if (limite <= 0) return 0;
  return static_cast<int>((sustituto ? sustituto->Azar() : generador()) % limite);
}

std::string GetMachineName() {
  if (sustituto) return sustituto->Maquina();
  utsname sistema{};
  return uname(&sistema) == 0 ? DeUtf8(sistema.nodename) : "";
}

Memoria MemoriaDeLaMaquina() {
  struct sysinfo datos {};
  sysinfo(&datos);
  const auto enKb = [&](uint64_t unidades) { return static_cast<int64_t>(unidades * datos.mem_unit / 1024); };
  return {.disponible = enKb(datos.freeram), .libre = enKb(datos.freeram + datos.bufferram)};
}

}  // namespace tizaro
