/*
 * Checks what ReadChar delivers: queued keys before typed ones, translated or masked where needed,
 * and none of the keys spent on closing an overlay. The fixture's program draws a screen, queues
 * the given keys and then collects whatever it reads. Advancing the console's idle time starts the
 * screen saver, whose settings are global and are reset after each test.
 */
#include "ui/teclas.h"

#include <gmock/gmock.h>

#include "support/consola.h"
#include "ui/protector.h"
#include "ui/ventanas.h"

namespace tizaro {
namespace {

using namespace std::chrono_literals;

class Teclas : public testing::Test {
 protected:
  ~Teclas() override { FijaProtector({}); }

  // Keeps every key, on a screen with something to lose.
  Consola Lector(const std::string& pendientes = "") {
    leidas_.clear();
    return Consola([this, pendientes] {
      FillWin(U'░'_cp, kBrillante);
      const Ventana ventana({10, 5, 60, 15}, " Caja ");
      PutChar(pendientes);
      while (true) leidas_ += ReadChar();
    });
  }

  std::string leidas_;
};

TEST_F(Teclas, QueuedKeysComeFirstAndOnlyTypedSymbolsAreKeptFromActingAsFunctionKeys) {
  // A queued CF8 arrives as it is, while the typed symbols ° and ² arrive as CSkip. Tab reads as
  // CNext from either source.
  Lector({CF8, '\t'}).Escribe("ñ\t°²").Tecla(CF9);
  EXPECT_EQ(leidas_, std::string({CF8, CNext, U'ñ'_cp, CNext, CSkip, CSkip, CF9}));
  Lector(std::string(300, 'x'));
  // The queue holds 255 keys, and the rest of the 300 are dropped.
  EXPECT_EQ(leidas_.size(), 255);
}

TEST_F(Teclas, CtrlF10ShowsTheMemoryUntilAKey) {
  Consola consola = Lector();
  EXPECT_THAT(consola.CtrlF10().Pantalla(), testing::ContainsRegex("Memoria libre: [0-9]+ kb -- Disponible: "));
  consola.Escribe("ab");
  // The key that closes the memory window still reaches the program, but as CSkip.
  EXPECT_EQ(leidas_, std::string({CSkip, 'b'}));
}

TEST_F(Teclas, EachSaverStartsAfterTheIdleTimeSwallowsOneKeyAndRestoresTheScreen) {
  for (int tipo = 0; tipo <= 5; ++tipo) {
    SCOPED_TRACE(tipo);
    FijaProtector({.minutos = 2, .tipo = tipo});
    Consola consola = Lector();
    const Imagen antes = consola.Celdas();
    // Exactly two minutes are not enough; the saver is running by the end of the third. Its first
    // key, a, brings the screen back and is lost to the program.
    EXPECT_EQ(consola.Descansa(120s).Celdas(), antes);
    EXPECT_NE(consola.Descansa(60s).Celdas().celdas, antes.celdas);
    EXPECT_FALSE(consola.CursorVisible());
    EXPECT_EQ(consola.Escribe("ab").Celdas(), antes);
    EXPECT_EQ(leidas_, "b");
  }
}

TEST_F(Teclas, NoSaverRunsWhenItIsTurnedOffOrUnknown) {
  // Zero minutes turns the saver off, and 6 lies just past the types 0 to 5. With no saver to
  // wake, even the first key after an hour is read.
  for (const AjustesDelProtector ajustes :
       {AjustesDelProtector{.minutos = 0, .tipo = 4}, AjustesDelProtector{.minutos = 2, .tipo = 6}}) {
    FijaProtector(ajustes);
    Lector().Descansa(1h).Escribe("a");
    EXPECT_EQ(leidas_, "a");
  }
}

TEST(Despedida, LeavesTheScreenBlank) {
  Consola consola([] {
    Abre_Pantalla('x', kInverso);
    ReadChar();
    ClrScr_Chau();
  });
  EXPECT_THAT(consola.Celdas().celdas, testing::Each(Celda{'x', kInverso}));
  EXPECT_EQ(consola.Tecla(' ').Celdas(), Imagen());
}

}  // namespace
}  // namespace tizaro
