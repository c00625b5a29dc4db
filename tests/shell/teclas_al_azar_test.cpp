#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "shell/comandos.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

// Keys pressed at random into every command, from a seed: whatever is pressed, the program neither crashes nor hangs
// (the operator fails the test on either), ESC (or N or Enter where nothing else will do) always leads back to the
// menu, and nothing stays locked there. Each command gets its keys whole: when it ends, it is run again.
//
// TIZARO_TECLAS sets how many keys each command gets and TIZARO_SEMILLA the seed, for a long run:
//   TIZARO_TECLAS=8000 TIZARO_SEMILLA=7 bin/shell_test --gtest_filter='*TeclasAlAzar*'

int DelEntorno(const char* nombre, int siFalta) {
  const char* valor = std::getenv(nombre);
  return valor != nullptr ? std::atoi(valor) : siFalta;
}

// Mostly what an office types into fields, then every key with a meaning. ESC is as rare as any other key, so that a
// command is explored before it is left.
char TeclaAlAzar(std::mt19937& azar) {
  static constexpr std::string_view kCaracteres = "0123456789012345 SNsnXx-.,/AMZabmz";
  static constexpr char kTeclas[] = {CHome, CBorra, CBusca, CRight, CPrev,  CEnd,    CDel,   CBack,  CSave,
                                     CAnt,  CSig,   CEnter, CEnter, CPgUp,  CPgDn,   CUndo,  CLeft,  CIns,
                                     CNext, CNext,  CClear, CEsc,   CF7,    CF9,     CAlt_B, CAlt_M, CAlt_C,
                                     CF8,   C_PgUp, C_PgDn, CSave,  CEnter, CParada, CSkip};
  std::uniform_int_distribution<size_t> cual(0, kCaracteres.size() + std::size(kTeclas) - 1);
  const size_t tecla = cual(azar);
  return tecla < kCaracteres.size() ? kCaracteres[tecla] : kTeclas[tecla - kCaracteres.size()];
}

// Follows the screen after each key. The profile editor is a copy of the menu whose title the dropdowns may hide, so
// once seen it counts until its user's window is back.
class Teclado {
 public:
  explicit Teclado(Puesto& puesto) : puesto_(puesto) {}

  void Pulsa(char tecla) {
    puesto_.Tecla(tecla);
    const std::string pantalla = puesto_.Pantalla();
    if (pantalla.find("Edición de Perfiles") != std::string::npos) enElPerfil_ = true;
    if (pantalla.find("╔") != std::string::npos) enElPerfil_ = false;
  }
  bool EnElMenu() const { return !enElPerfil_ && puesto_.EnElMenu(); }

  // ESC, N for a question that only takes S or N, and Enter for a field that only Enter leaves: the receipt number of
  // a payment, which takes no 0, so one is typed there first (ESC before it leaves the field ready to be typed over).
  void VuelveAlMenu() {
    constexpr int kVueltasALoSumo = 15;
    for (int vuelta = 0; vuelta < kVueltasALoSumo && !EnElMenu(); ++vuelta) {
      for (const char tecla : {CEsc, 'N', CEsc, CEnter}) {
        if (EnElMenu()) return;
        if (tecla == CEnter && EnUnNumeroDeRecibo()) Pulsa('1');
        Pulsa(tecla);
      }
    }
  }

 private:
  // The cursor stands at the start of a field whose title names a receipt.
  bool EnUnNumeroDeRecibo() const {
    constexpr size_t kLargoDeUnTitulo = 20;
    const Punto cursor = puesto_.Cursor();
    std::string titulo = puesto_.Texto({1, cursor.y}, cursor.x - 1);
    titulo.erase(titulo.find_last_not_of(' ') + 1);
    if (!puesto_.CursorVisible() || !titulo.ends_with(':')) return false;
    return titulo.find("Recibo", titulo.size() - std::min(titulo.size(), kLargoDeUnTitulo)) != std::string::npos;
  }

  Puesto& puesto_;
  bool enElPerfil_ = false;
};

class TeclasAlAzar : public testing::Test {
 protected:
  TeclasAlAzar() {
    CompletaInstalacion();
    escuela.Puebla();
    // A year under way: fees priced and billed, some of them paid.
    for (int fee = 0; fee < 4; ++fee) {
      const Cuota cuota = Cuota(fee, kAnioDePrueba);
      for (int nivel = 1; nivel <= 3; ++nivel) escuela.FijaArancel(cuota, nivel, {120000, 8500.5});
      escuela.FijaVencimientos(cuota, {{20260110 + fee * 100, 0}, {20260120 + fee * 100, 5}});
      for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario}) escuela.Debita(alumno, cuota, 128500.5);
    }
    escuela.Paga(kAna, Cuota(1, kAnioDePrueba), 128500.5);
    escuela.Paga(kCarla, Cuota(2, kAnioDePrueba), 50000);
  }

  Escuela escuela;
};

// A payment's receipt number takes no 0 and only Enter leaves it: the way back types one, and records nothing.
TEST_F(TeclasAlAzar, TheWayBackLeavesAPaymentsReceiptNumber) {
  const size_t movimientos = escuela.Movimientos(kAna).size();
  Puesto puesto(escuela);
  Teclado teclado(puesto);
  puesto.Menu(161).Tecla(CSave).Escribe("2-15\r");
  teclado.VuelveAlMenu();
  EXPECT_TRUE(teclado.EnElMenu()) << puesto.Pantalla();
  EXPECT_EQ(escuela.Movimientos(kAna).size(), movimientos);
}

TEST_F(TeclasAlAzar, NoCommandCrashesHangsOrKeepsALock) {
  const int teclas = DelEntorno("TIZARO_TECLAS", 40);
  std::mt19937 azar(DelEntorno("TIZARO_SEMILLA", 1));
  Puesto puesto(escuela);
  Teclado teclado(puesto);
  for (const Comando& comando : Comandos()) {
    std::string pulsadas;
    for (int vez = 0; vez < teclas; ++vez) {
      if (teclado.EnElMenu()) {
        ASSERT_FALSE(HayBloqueos(escuela)) << "command " << comando.codigo << " after keys " << pulsadas;
        puesto.Menu(comando.codigo);
        pulsadas += "| ";
      }
      const char tecla = TeclaAlAzar(azar);
      pulsadas += std::to_string(Ord(tecla)) + " ";
      teclado.Pulsa(tecla);
      ASSERT_FALSE(puesto.Terminado()) << "command " << comando.codigo << " after keys " << pulsadas;
    }
    teclado.VuelveAlMenu();
    ASSERT_TRUE(teclado.EnElMenu()) << "command " << comando.codigo << " after keys " << pulsadas << "\n"
                                    << puesto.Pantalla();
    ASSERT_FALSE(HayBloqueos(escuela)) << "command " << comando.codigo << " after keys " << pulsadas;
  }
  puesto.Sale();
  EXPECT_EQ(puesto.CodigoDeSalida(), 0) << puesto.Pantalla();
}

}  // namespace
}  // namespace tizaro
