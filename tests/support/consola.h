#pragma once

#include <functional>
#include <thread>

#include "support/operador.h"

namespace tizaro {

// Runs a piece of screen code in this process, taking turns with the test, which may therefore read its variables.
// Declare those before it. There is one screen, so there is one of these at a time.
//
//   bool confirmado = false;
//   Consola consola([&] { confirmado = MensajeConf(" Baja ", "Confirma ?"); });
//   EXPECT_THAT(consola.Pantalla(), HasSubstr("Confirma ?"));
//   consola.Escribe("s");
//   EXPECT_TRUE(confirmado);
class Consola final : public Operador {
 public:
  explicit Consola(std::function<void()> programa, int hoy = kHoyDePrueba);
  ~Consola() override;

 private:
  void Abandona() override;

  RelojFijo reloj_;
  std::jthread hilo_;
};

}  // namespace tizaro
