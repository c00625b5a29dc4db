/*
 * Passes database calls on to a shared Motor and gives its Empieza, Confirma and Deshace the shape
 * of a scoped object. A Transaccion holds the mark from Empieza and hands it back to Deshace if it
 * ends without a successful Commit.
 */
#include "engine/base_de_datos.h"

#include <cassert>
#include <utility>

#include "engine/interno/motor.h"

namespace tizaro {

using motor::Bloqueo;
using motor::Motor;

BaseDeDatos::BaseDeDatos(const Ruta& carpeta, PxOpciones opciones)
    : motor_(std::make_shared<Motor>(carpeta, std::move(opciones))) {}

// Closed explicitly because open cursors share the motor and may keep it alive after this.
BaseDeDatos::~BaseDeDatos() { motor_->Cierra(); }

bool BaseDeDatos::ExisteTabla(std::string_view nombre) const { return motor_->ExisteTabla(nombre); }

PxStatus BaseDeDatos::CreaTabla(const PxEstructura& estructura) { return motor_->CreaTabla(estructura); }

PxStatus BaseDeDatos::BloqueaArchivo(std::string_view nombre) {
  return motor_->Bloquea(Motor::CerrojoDeArchivo(nombre), Bloqueo::Exclusivo, kPxArchivoBloqueado);
}

void BaseDeDatos::DesbloqueaArchivo(std::string_view nombre) {
  motor_->Desbloquea(Motor::CerrojoDeArchivo(nombre), Bloqueo::Exclusivo);
}

const std::string& BaseDeDatos::QuienBloquea() const { return motor_->QuienBloquea(); }

void BaseDeDatos::Consolida() { motor_->Consolida(); }

Transaccion::Transaccion(BaseDeDatos& base) : Transaccion(*base.motor_) {}

Transaccion::Transaccion(Motor& motor) : motor_(&motor), inicio_(motor.Empieza()) {}

Transaccion::~Transaccion() {
  if (motor_ != nullptr) motor_->Deshace(inicio_);
}

void Transaccion::Commit() {
  assert(motor_ != nullptr);
  // Cleared before Confirma, so that the destructor does not undo a second time when it throws.
  Motor& motor = *std::exchange(motor_, nullptr);
  try {
    motor.Confirma();
  } catch (...) {
    // Confirma fails only before the journal has the commit, so undoing it here is right.
    motor.Deshace(inicio_);
    throw;
  }
}

}  // namespace tizaro
