/*
 * Plays whole sessions of the program at one or more simulated workstations, sending keys and
 * comparing the screen, the exit code and the files left in the school's folder. Each Puesto is a
 * separate process that starts with the files and environment variables as they are at that
 * moment, so a test prepares both before creating one. Functions such as LeeMaster run in the
 * test's own process and show what reached the disk.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "school/users/claves.h"
#include "shell/engpar.h"
#include "support/puesto.h"
#include "workstation/config.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

class Programa : public testing::Test {
 protected:
  Programa() { CompletaInstalacion(); }
  // The variables belong to the test process and would otherwise pass to the tests after this one.
  ~Programa() override {
    unsetenv("TIZA94DIR");
    unsetenv("TIZA94TMP");
  }

  Escuela escuela;
};

TEST_F(Programa, ANewSchoolConfirmsTheDateAndMustGiveItsName) {
  remove(escuela / "Master.dat");
  remove(escuela / "Ciclo.Lec");
  Puesto puesto(escuela, {.entra = false});
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("V 2.50 (Año 2000 √)"));
  EXPECT_THAT(puesto.Escribe(" ").Pantalla(), HasSubstr("La fecha actual es Lunes 16 de Marzo de 2026."));
  // The digits are day, month and two-digit year: 010927 is 1 September 2027. With Ciclo.Lec gone,
  // the school year on the first line follows this date.
  EXPECT_THAT(puesto.Escribe("0\r010927\r").Pantalla(), HasSubstr("es Miércoles 1 de Setiembre de 2027."));
  puesto.Tecla(CEnter);
  EXPECT_THAT(puesto.Entra(kSupervisor, kClaveDelSupervisor).Tecla(CEsc).Pantalla(), HasSubstr("Archivo Maestro"));
  puesto.Escribe("Escuela del Sol").Tecla(CSave);
  EXPECT_EQ(puesto.Linea(1), "  Escuela del Sol                │  Ciclo Lectivo : 2027            │ 01/09/27");
  EXPECT_EQ(puesto.Linea(25), "  Administración de Tizaros V 2.00  │  Usuario: SUPER USUARIO");
  EXPECT_EQ(puesto.Sale().CodigoDeSalida(), 0);
}

// A school without a name, its file gone or emptied: only a user whose profile leaves the school's data open to him is
// asked for it. Anyone else is told why and goes on to the menu, with nothing written.
TEST_F(Programa, OnlyAUserWhoMayEditTheSchoolsDataIsAskedForItsName) {
  const std::string kAviso = "Los datos del colegio debe cargarlos";
  // A profile lists closed commands in five digits each: "0011100161" closes 111 and 161, so the
  // cashier cannot open the school's data, while "00113" leaves 111 open to the secretary.
  ASSERT_TRUE(GrabaUsuario({.Codigo = "caja", .Nombre = "Cajera", .Clave = "uno", .CmdStr = {"0011100161"}}, true));
  ASSERT_TRUE(GrabaUsuario({.Codigo = "secre", .Nombre = "Secretaria", .Clave = "dos", .CmdStr = {"00113"}}, true));
  for (const bool borrado : {true, false}) {
    // The secretary's session saves a full file, so each round has to take it away or empty it
    // anew.
    if (borrado) {
      remove(escuela / "Master.dat");
    } else {
      escuela.Escribe("Master.dat", "");
    }
    Puesto caja(escuela, {.entra = false});
    caja.PasaPortada().Entra("caja", "uno");
    EXPECT_THAT(caja.Pantalla(), HasSubstr(kAviso));
    caja.Tecla(CEsc);
    EXPECT_TRUE(caja.EnElMenu()) << caja.Pantalla();
    EXPECT_THAT(caja.Linea(1), testing::StartsWith("  " + std::string(30, ' ') + " │"));
    caja.Menu(111);
    EXPECT_TRUE(caja.EnElMenu());
    EXPECT_EQ(caja.Sale().CodigoDeSalida(), 0);
    EXPECT_EQ(escuela.Lee("Master.dat"), "");

    Puesto secretaria(escuela, {.entra = false});
    secretaria.PasaPortada().Entra("secre", "dos");
    EXPECT_THAT(secretaria.Pantalla(), Not(HasSubstr(kAviso)));
    EXPECT_THAT(secretaria.Pantalla(), HasSubstr("Archivo Maestro"));
    secretaria.Escribe("Escuela del Sol").Tecla(CSave);
    EXPECT_THAT(secretaria.Linea(1), HasSubstr("Escuela del Sol"));
    EXPECT_EQ(secretaria.Sale().CodigoDeSalida(), 0);
    EXPECT_EQ(LeeMaster().Nombre, "Escuela del Sol");
  }
}

TEST_F(Programa, EachWorkstationKeepsItsOwnSchoolYear) {
  create_directory(escuela / "caja2");
  setenv("TIZA94DIR", (escuela / "caja2").c_str(), 1);
  Puesto puesto(escuela);
  puesto.Menu(18).Escribe("2027").Tecla(CSave);
  // 2027 is 0x07EB, stored low byte first.
  EXPECT_EQ(escuela.Lee("caja2/Ciclo.Lec"), "\xEB\x07");
  EXPECT_EQ(LeeCLectivo(), kAnioDePrueba);
}

// Each file is written as a copy beside it, named after the process, which then takes its place.
TEST_F(Programa, AWorkstationStartingRemovesTheCopiesThatAKilledOneLeft) {
  escuela.Escribe("caja2/Ciclo.Lec", "\xEA\x07");
  setenv("TIZA94DIR", (escuela / "caja2").c_str(), 1);
  // The process is cut at the renaming of Ciclo.Lec, when its copy is already written but has not
  // yet taken the file's place.
  Puesto cortado(escuela, {.corte = [](OperacionDeDisco operacion, const Ruta& ruta) {
                   return operacion == OperacionDeDisco::Renombrado && ruta.filename() == "Ciclo.Lec";
                 }});
  const std::string muerto = std::to_string(cortado.Hijo());
  cortado.Menu(18).Escribe("2027").Tecla(CSave);
  ASSERT_TRUE(cortado.Cortado());
  const std::vector<std::string> abandonadas = {
      "caja2/Ciclo.Lec." + muerto + ".tmp", "COMPRAS/Master.dat." + muerto + ".tmp", "TIZARO.JNL." + muerto + ".tmp"};
  ASSERT_TRUE(exists(escuela / abandonadas[0]));
  // These two are planted under the same dead process number, so that the cleaning must also reach
  // COMPRAS and the start folder.
  for (const std::string& copia : {abandonadas[1], abandonadas[2]}) escuela.Escribe(copia, "");

  Puesto otro(escuela);
  // This copy carries the number of a process still running, so the start of nuevo has to leave
  // it.
  const std::string enCurso = "Liq.inf." + std::to_string(otro.Hijo()) + ".tmp";
  escuela.Escribe(enCurso, "");
  Puesto nuevo(escuela);
  for (const std::string& copia : abandonadas) EXPECT_FALSE(exists(escuela / copia)) << copia;
  EXPECT_TRUE(exists(escuela / enCurso));
  EXPECT_EQ(LeeCLectivo(), kAnioDePrueba);
}

TEST_F(Programa, AFolderThatCannotBeWrittenStopsIt) {
  // TIZA94TMP is still wrong in the second round, so getting the USERPATH message there means that
  // folder is checked first.
  for (const auto& [variable, error] : {std::pair{"TIZA94TMP", "Error en TmpPath. Imposible Continuar"},
                                        {"TIZA94DIR", "Error en USERPATH. Imposible Continuar"}}) {
    setenv(variable, "no-existe", 1);
    Puesto puesto(escuela, {.entra = false});
    EXPECT_EQ(puesto.CodigoDeSalida(), 1);
    EXPECT_EQ(puesto.Error(), error);
  }
}

TEST_F(Programa, TheEngineSettingsAreWrittenWhenMissingAndNeverOverwritten) {
  EXPECT_TRUE(LeeEngPar().enRed);
  remove(escuela / "EngPar.Dat");
  EXPECT_FALSE(LeeEngPar().enRed);
  // The length is given because the text holds zero bytes and would end at the first. The whole
  // file is 164 bytes: these 18 and 146 zeros.
  const std::string comienzo("\0\0\x01\x0A\0\x14\0\x20\0\x14\0\x01\0\x02\x03G:\\", 18);
  EXPECT_EQ(escuela.Lee("EngPar.Dat"), comienzo + std::string(164 - 18, '\0'));

  escuela.Escribe("EngPar.Dat", comienzo);
  EXPECT_THAT(Puesto(escuela, {.entra = false}).Error(), HasSubstr("EngPar.Dat"));
  EXPECT_EQ(escuela.Lee("EngPar.Dat"), comienzo);
}

TEST_F(Programa, TheConfigurationIsSavedEvenWithoutItsLock) {
  Puesto uno(escuela);
  Puesto otro(escuela);
  uno.Menu(112);
  // uno has the form open and holds its lock, which otro shows as asterisks.
  EXPECT_EQ(otro.Menu(112).Texto({14, 5}, 4), " ** ");
  const std::string pantalla = otro.Escribe("n\r4\r2\r0\r1\r").Pantalla();
  EXPECT_NE(otro.Tecla(CF8).Pantalla(), pantalla);
  EXPECT_EQ(otro.Escribe(" ").Pantalla(), pantalla);
  otro.Tecla(CSave);
  EXPECT_EQ(LeeConfig(), (RConfigTipo{0, "", 'N', 4, 2, 0, 1}));
}

}  // namespace
}  // namespace tizaro
