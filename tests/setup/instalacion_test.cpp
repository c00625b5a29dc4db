/*
 * Runs the setup program as a child process in a fresh temporary folder and judges it by its exit
 * code, its printed text and the files it leaves. Answers to its questions travel through the file
 * entrada and its output comes back in salida, both rewritten by each run. Entra then opens the
 * installed folder from the test's own process to try a login.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/ajustes.h"
#include "school/users/claves.h"
#include "support/carpeta_temporal.h"
#include "workstation/config.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

class Instalacion : public testing::Test {
 protected:
  // Runs the real program, built beside this test, and answers its exit code.
  int Setup(const std::string& argumentos, const std::string& entrada = "") {
    carpeta.Escribe("entrada", entrada);
    const Ruta programa = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tizaro-setup");
    // The shell splits argumentos into words, while the quotes keep each path whole. Both
    // redirections are relative, so they depend on the cd before them.
    const std::string orden = "cd '" + carpeta.Nombre().native() + "' && '" + programa.native() + "' " + argumentos +
                              " <entrada >salida 2>&1";
    return WEXITSTATUS(std::system(orden.c_str()));
  }

  // The start folder moves to the installed school and its settings are reread before the password
  // check. The move outlasts the call, and LeeConfig in the first test relies on it.
  bool Entra(std::string_view codigo, std::string_view clave) {
    FijaCarpetaInicial(carpeta / "escuela");
    LeeAjustes();
    return EsElSupervisor(codigo, clave);
  }

  CarpetaTemporal carpeta;
};

TEST_F(Instalacion, ASecondRunAddsWhatIsMissingAndChangesOnlyTheSupervisor) {
  ASSERT_EQ(Setup("--data-folder datos escuela", "jefa\nañejo\n"), 0) << carpeta.Lee("salida");
  EXPECT_TRUE(Entra("jefa", "añejo"_cp));
  EXPECT_EQ(LeeConfig().Path, "datos\\");
  for (const char* archivo : {"TABLAS.DAT", "EngPar.Dat", "MENU.DAT", "MPR.for", "PRINTPS.BAT", "COMPRAS", "SECU",
                              "DISQUETE", "IMPRESOS", "datos/Codigos.dat", "datos/LuPagos.dat"})
    EXPECT_TRUE(exists(carpeta / "escuela" / archivo)) << archivo;

  carpeta.Escribe("escuela/PRINTPS.BAT", "propio");
  remove(carpeta / "escuela/datos/Codigos.dat");
  // Empty input is enough here because a supervisor is already stored.
  EXPECT_EQ(Setup("escuela"), 0);
  EXPECT_TRUE(Entra("jefa", "añejo"_cp));
  EXPECT_EQ(carpeta.Lee("escuela/datos/Codigos.dat").size(), 14 * 21);

  EXPECT_EQ(Setup("--data-folder otros escuela"), 1);
  // The code comes from the option, so the input holds only the password.
  EXPECT_EQ(Setup("--supervisor dire escuela", "nueva\n"), 0);
  EXPECT_TRUE(Entra("dire", "nueva"));
  EXPECT_FALSE(Entra("jefa", "añejo"_cp));
  EXPECT_EQ(carpeta.Lee("escuela/PRINTPS.BAT"), "propio");
}

// The program's keyboard folds a letter that the code page lacks, so the supervisor must be stored folded too to log
// in.
TEST_F(Instalacion, TheSupervisorIsStoredAsTheProgramWillReadHim) {
  ASSERT_EQ(Setup("escuela", "MARÍA\nÁnimo\n"), 0) << carpeta.Lee("salida");
  EXPECT_TRUE(Entra("MARIA", "Animo"));
  EXPECT_EQ(Setup("--data-folder Área escuela"), 1);
  EXPECT_THAT(carpeta.Lee("salida"), HasSubstr("La carpeta de datos tiene caracteres que el programa no admite"));
}

TEST_F(Instalacion, BadInputIsExplainedAndWritesNothing) {
  // Each row gives arguments, input and expected message. The length is tried from both sides:
  // nothing after "jefa" is a password of 0 characters, and "once letras" has 11.
  const std::array<std::string, 3> casos[] = {
      {"", "", "Falta la carpeta"},
      {"escuela --supervisor", "", "Falta el valor de --supervisor"},
      {"--clave x escuela", "", "No se esperaba --clave"},
      {"escuela", "jefa\n", "La clave debe tener de 1 a 10 caracteres"},
      {"escuela", "jefa\nonce letras\n", "La clave debe tener de 1 a 10 caracteres"},
      {"escuela", "jefa\n5€\n", "La clave tiene caracteres que el programa no admite"},
  };
  for (const auto& [argumentos, entrada, mensaje] : casos) {
    EXPECT_EQ(Setup(argumentos, entrada), 1);
    EXPECT_THAT(carpeta.Lee("salida"), HasSubstr(mensaje));
    // The rows share one folder, so this also requires that input be checked in full before the
    // school's folder is created.
    EXPECT_FALSE(exists(carpeta / "escuela"));
  }
  EXPECT_EQ(Setup("--help"), 0);
  EXPECT_THAT(carpeta.Lee("salida"), HasSubstr("--data-folder"));
}

}  // namespace
}  // namespace tizaro
