/*
 * Counts the living TurnoDeEscritura objects of this process, so the turn stays taken until the
 * last of several overlapping ones is destroyed.
 */
#include "platform/turno_de_escritura.h"

#include <cassert>

namespace tizaro {
namespace {

int tomados = 0;

}  // namespace

TurnoDeEscritura::TurnoDeEscritura() noexcept { ++tomados; }

TurnoDeEscritura::~TurnoDeEscritura() { --tomados; }

bool TurnoDeEscritura::Tomado() noexcept { return tomados > 0; }

void NadieEsperaEnElTurno() noexcept {
  assert(!TurnoDeEscritura::Tomado() && "a transaction never waits for a key or a printer");
}

}  // namespace tizaro
