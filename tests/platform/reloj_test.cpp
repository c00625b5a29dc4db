/*
 * Checks, on a fixed clock, that the system date is set apart from the machine's and that both run
 * on together.
 */
#include "platform/reloj.h"

#include <gtest/gtest.h>

#include "support/reloj_fijo.h"

namespace tizaro {
namespace {

TEST(Reloj, TheSystemDateMovesAloneAndKeepsRunningPastMidnight) {
  const RelojFijo reloj(20260316);
  FijaFechaDelSistema(20240228);
  // Starting from 10:30, this passes midnight to 00:30:05.25, and 2024 is a leap year, hence the
  // 29th.
  Duerme(std::chrono::hours(14) + Milisegundos(5250));
  EXPECT_EQ(FechaDelSistema(), 20240229);
  EXPECT_EQ(FechaDeLaMaquina(), 20260317);
  const HoraDelDia hora = HoraDelSistema();
  EXPECT_EQ(std::tuple(hora.hora, hora.minuto, hora.segundo, hora.centesimas), std::tuple(0, 30, 5, 25));
}

}  // namespace
}  // namespace tizaro
