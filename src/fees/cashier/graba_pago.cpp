/*
 * Writes a payment's movements to the account in one transaction and turns the outcome into a
 * message. The movements have to be signed with the student and the numbers before they are
 * written. On a payment's window, ConfirmaPago repeats the attempt while a file fails.
 */
#include "fees/cashier/graba_pago.h"

#include "fees/cashier/avisos_de_cobro.h"
#include "platform/cp437.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {

void FirmaMovimientos(std::vector<RCCTipo>& movimientos, const TAlumno& alumno, const Firma& firma) {
  for (RCCTipo& movimiento : movimientos) {
    movimiento.Doc = alumno.Doc;
    movimiento.Flia = alumno.NFlia;
    movimiento.NDebito = firma.NDebito;
    movimiento.RecNro = firma.RecNro;
    // Relies on the numeric order of the codes: those below ccPago get place 0.
    movimiento.LPago = movimiento.Codigo >= ccPago ? firma.LPago : 0;
  }
}

Grabacion GrabaPago(std::vector<RCCTipo> movimientos,
                    const std::function<bool(std::vector<RCCTipo>& movimientos)>& vigente) {
  Transaccion transaccion(*Db);
  if (vigente && !vigente(movimientos)) return Grabacion::Cambiada;
  // The payment goes last on the list and first into the table.
  for (auto movimiento = movimientos.rbegin(); movimiento != movimientos.rend(); ++movimiento)
    if (!CC.Graba(*movimiento)) return Grabacion::Repetida;
  // Reached only when every movement was accepted; a refused one returns above, before the commit.
  transaccion.Commit();
  return Grabacion::Hecha;
}

void AvisaGrabacion(Grabacion grabacion) {
  switch (grabacion) {
    case Grabacion::Hecha:
    case Grabacion::SinDisco: break;
    case Grabacion::Repetida: AvisaEnVentana(avisos::kRepetido); break;
    case Grabacion::Cambiada: AvisaEnVentana(avisos::kCuotaCambiada); break;
  }
}

Grabacion GrabaPagoOAvisa(std::vector<RCCTipo> movimientos,
                          const std::function<bool(std::vector<RCCTipo>& movimientos)>& vigente) {
  // Stands unless GrabaPago returns, so a file failure inside the lambda comes out as SinDisco.
  Grabacion grabacion = Grabacion::SinDisco;
  IntentaConArchivos([&] { grabacion = GrabaPago(std::move(movimientos), vigente); });
  AvisaGrabacion(grabacion);
  return grabacion;
}

bool ConfirmaPago(const std::function<Grabacion()>& graba) {
  while (EsperaUnaDe({CSave, CEsc}) == CSave) {
    const Grabacion grabacion = graba();
    // Only SinDisco goes back to waiting for a key, so `graba` may run more than once; Repetida
    // and Cambiada end the wait with false.
    if (grabacion != Grabacion::SinDisco) return grabacion == Grabacion::Hecha;
  }
  return false;
}

}  // namespace tizaro
