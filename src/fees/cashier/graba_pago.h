// Recording a payment: the payment movement and the discounts, surcharges and charges that go with it, all of them or
// none. Every screen that takes a payment records it here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumno.h"

namespace tizaro {

enum class Grabacion {
  Hecha,
  Repetida,  // one of the movements is already in the account
  Cambiada,  // what the screen showed no longer holds: another workstation got there first
  SinDisco,  // a file failed, and the user has been told which
};

// Whose the movements are, and under which numbers. The place of payment goes only on payments and discounts.
struct Firma {
  int NDebito = 0;
  int64_t RecNro = 0;
  int LPago = 0;
};
void FirmaMovimientos(std::vector<RCCTipo>& movimientos, const TAlumno& alumno, const Firma& firma);

// Runs `vigente` first, inside the same transaction: it checks that what the payment was worked out from still holds,
// and may stamp on the movements the numbers it draws from the counters. When it answers false nothing is written.
// A counter file that fails throws, as IntentaConArchivos expects.
Grabacion GrabaPago(std::vector<RCCTipo> movimientos,
                    const std::function<bool(std::vector<RCCTipo>& movimientos)>& vigente = {});

// The message for a payment that was not recorded, in the cashier's window.
void AvisaGrabacion(Grabacion grabacion);

// GrabaPago, with whatever kept the payment from being recorded told to the user, a file that failed included.
Grabacion GrabaPagoOAvisa(std::vector<RCCTipo> movimientos,
                          const std::function<bool(std::vector<RCCTipo>& movimientos)>& vigente = {});

// Waits on a payment's window for F2, which records it with `graba`, or ESC. After a file that failed the window
// stays as it is, to be confirmed again once the disk works. True once the payment is recorded.
bool ConfirmaPago(const std::function<Grabacion()>& graba);

}  // namespace tizaro
