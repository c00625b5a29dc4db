#pragma once

#include <random>

#include "platform/reloj.h"

namespace tizaro {

// A Monday.
inline constexpr int kHoyDePrueba = 20260316;

// The program's clock while it lives. It starts at 10:30 and moves only by what the program waits, without sleeping.
class RelojFijo : public Reloj {
 public:
  explicit RelojFijo(int fecha = kHoyDePrueba, std::string maquina = "CAJA1")
      : ahora_(Dia(fecha) + std::chrono::hours(10) + std::chrono::minutes(30)), maquina_(std::move(maquina)) {}

  Instante HoraLocal() override { return ahora_; }
  void Espera(Milisegundos lapso) override { ahora_ += lapso; }
  uint32_t Azar() override { return azar_(); }
  std::string Maquina() override { return maquina_; }

 private:
  Instante ahora_;
  std::string maquina_;
  std::minstd_rand azar_;
};

}  // namespace tizaro
