// The screen savers and the farewell.
#pragma once

namespace tizaro {

// When the keyboard has rested this many minutes (0: never) the saver of this kind starts, as Pantalla_Espera takes it.
// The shell hands them over from the configuration.
struct AjustesDelProtector {
  int minutos = 0;
  int tipo = 0;
};
void FijaProtector(AjustesDelProtector ajustes);
AjustesDelProtector Protector();

// Runs a saver until a key, which is dropped, and puts the screen back: 1 stars, 2 spotlights, 3 demolition, 4 worms,
// 5 puzzle, 0 any of them. Another number runs none.
void Pantalla_Espera(int tipo);

// Closes the screen from above and below on a greeting, and leaves it blank.
void ClrScr_Chau();

}  // namespace tizaro
