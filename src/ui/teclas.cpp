/*
 * Supplies keys from a queue filled by the program or from the terminal. ReadChar serves the queue
 * first and falls back on ReadKey, which waits in Espera_Tecla and runs the saver whenever the
 * wait runs out. KeyPressed and ReadKey look past the queue.
 */
#include "ui/teclas.h"

#include <algorithm>
#include <string>

#include "platform/terminal.h"
#include "platform/turno_de_escritura.h"
#include "ui/mensajes.h"
#include "ui/protector.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr size_t kMaximoDePendientes = 255;

std::string pendientes;

char Traduce(char tecla) { return tecla == '\t' ? CNext : tecla; }

std::optional<Milisegundos> PlazoDelProtector() {
  if (Protector().minutos == 0) return std::nullopt;
  return std::chrono::minutes(Protector().minutos) + std::chrono::seconds(1);
}

int Espera_Tecla() {
  NadieEsperaEnElTurno();
  while (!TerminalActual().Espera(PlazoDelProtector())) Pantalla_Espera(Protector().tipo);
  return TerminalActual().TomaTecla();
}

void ShowMemory() {
  const Memoria memoria = MemoriaDeLaMaquina();
  const Ventana aviso = ShowMsg("Memoria libre: " + std::to_string(memoria.libre) + " kb -- " +
                                "Disponible: " + std::to_string(memoria.disponible) + " kb. ");
  Espera_Tecla();
}

}  // namespace

char ReadKey() {
  const int tecla = Espera_Tecla();
  if (tecla != kTeclaDeMemoria) return Traduce(static_cast<char>(tecla));
  ShowMemory();
  // The memory key was used up by the notice, and so was the key that closed it, so the caller
  // gets CSkip.
  return CSkip;
}

char ReadChar() {
  NadieEsperaEnElTurno();  // even a queued key: whoever asks for one would wait when the queue runs out
  if (pendientes.empty()) return ReadKey();
  const char tecla = pendientes.front();
  pendientes.erase(0, 1);
  return Traduce(tecla);
}

char EsperaUnaDe(std::initializer_list<char> teclas) {
  while (true) {
    const auto* elegida = std::ranges::find(teclas, UpCase(ReadChar()), UpCase);
    if (elegida != teclas.end()) return *elegida;
  }
}

bool KeyPressed() { return TerminalActual().Espera(Milisegundos(0)); }

// What does not fit is dropped: with 250 waiting, only the first five are taken. The size stays at
// or below 255, so the subtraction cannot wrap.
void PutChar(std::string_view teclas) { pendientes += teclas.substr(0, kMaximoDePendientes - pendientes.size()); }

void PutChar(char tecla) { PutChar({&tecla, 1}); }

void DescartaPendientes() { pendientes.clear(); }

}  // namespace tizaro
