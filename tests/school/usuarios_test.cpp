/*
 * Tests users from their creation in menu 113 to logging in, changing their own password in menu
 * 114 and being removed. User holds the record and Claves the password's data, so the tests check
 * them together, through Identifica or through a real login on a workstation. The supervisor comes
 * from the settings, not from the User table, and is tried separately. Other tests cover disabled
 * commands and passwords still stored as typed.
 */
#include <gmock/gmock.h>

#include "platform/ajustes.h"
#include "school/users/claves.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

class Usuarios : public testing::Test {
 protected:
  // Reads every regular file under the school's folder, at any depth, so the password is looked
  // for in all of them and not just in the users' tables.
  void NingunArchivoDice(const std::string& clave) const {
    for (const auto& archivo : std::filesystem::recursive_directory_iterator(escuela.Nombre()))
      EXPECT_THAT(archivo.is_regular_file() ? escuela.Lee(archivo) : "", Not(HasSubstr(clave))) << archivo;
  }

  Escuela escuela;
};

TEST_F(Usuarios, ANewUserLogsInWithTheWholePasswordWhichNoFileHolds) {
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Linea(25), HasSubstr("Usuario: SUPER USUARIO"));
  puesto.Menu(113).Escribe("marta\rMarta Gómez\rdiez-letra").Teclas({CSave, CEsc});
  // Among the refused entries are the first eight characters alone, the password in capitals, and
  // the same password under the supervisor's code.
  for (const auto& [codigo, clave] : {std::pair{"marta", "diez-let"},
                                      {"marta", "DIEZ-LETRA"},
                                      {"marta", ""},
                                      {"", ""},
                                      {kSupervisor, "diez-letra"}}) {
    // Only the first round starts inside the menu. A refused login stays at the entry screen, so
    // the later rounds type there directly.
    const int beeps = puesto.Beeps();
    (puesto.EnElMenu() ? puesto.SaleDelMenu() : puesto).Entra(codigo, clave);
    EXPECT_EQ(puesto.Beeps(), beeps + 1) << codigo << " " << clave;
  }
  EXPECT_THAT(puesto.Entra("marta", "diez-letra").Linea(25), HasSubstr("Usuario: Marta Gómez"));
  EXPECT_EQ(puesto.Sale().CodigoDeSalida(), 0);
  // Searching for the first eight characters finds the whole password as well as a copy cut short.
  // The program has ended by now, so its files are complete.
  NingunArchivoDice("diez-let");
  NingunArchivoDice(kClaveDelSupervisor);
}

TEST_F(Usuarios, ThePasswordChangesOnlyWhenItIsTypedAnewAndGoesWithItsUser) {
  ASSERT_TRUE(GrabaUsuario({"marta", "Marta", "uno"}, true));
  Puesto puesto(escuela);
  // Eight diamonds stand for a password of three letters, so the field does not give away its
  // length.
  EXPECT_THAT(puesto.Menu(113).Escribe("marta\rMarta G.\r").Pantalla(), HasSubstr(": ♦♦♦♦♦♦♦♦__"));
  puesto.Teclas({CEnd, CBack, CSave});
  // With one diamond deleted, the field is neither the untouched mask nor a new password, and F2
  // refuses it. Undo brings the mask back, and the save then changes the name alone.
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Teclas({CUndo, CSave});
  EXPECT_EQ(Identifica("marta", "uno").value().Nombre, "Marta G.");
  puesto.Escribe("marta\r\rdos").Tecla(CSave);
  EXPECT_TRUE(Identifica("marta", "dos"));
  puesto.Escribe("marta\r").Tecla(CBorra).Escribe("s");
  // Neither count can be negative, so a sum of zero shows that the password's row went with the
  // user's.
  EXPECT_EQ(User.Cant() + Claves.Cant(), 0);
}

TEST_F(Usuarios, APasswordStoredAsTypedIsAcceptedOnceAndConverted) {
  // Saved directly into User, so the password stands there as typed, with nothing in Claves. The
  // failed attempt converts nothing; the first right one does.
  ASSERT_TRUE(User.Graba({"viejo", "Usuario Antiguo", "abc"}));
  EXPECT_FALSE(Identifica("viejo", "abd"));
  EXPECT_TRUE(Identifica("viejo", "abc"));
  EXPECT_EQ(User.Busca("viejo")->Clave, kClaveCifrada);
  EXPECT_TRUE(Identifica("viejo", "abc"));
  // After the conversion the Clave field holds a fixed marker, which must not itself open the
  // account.
  EXPECT_FALSE(Identifica("viejo", kClaveCifrada));
}

TEST_F(Usuarios, WithoutBothSettingsThereIsNoSupervisor) {
  CompletaInstalacion();
  GrabaAjustes({{"ClaveSupervisor", ""}});
  // The workstation must not log in by itself here, because the login is what is being tried.
  Puesto puesto(escuela, {.entra = false});
  puesto.PasaPortada().Entra("", "").Entra(kSupervisor, "");
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_EQ(puesto.Tecla(CEsc).CodigoDeSalida(), 0);
}

TEST_F(Usuarios, ADisabledCommandIsRefusedToItsUserAlone) {
  Puesto puesto(escuela);
  puesto.Menu(113).Escribe("caja\rCajera").Tecla(CF8);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Usuario:  caja      Nombre: Cajera"));
  puesto.Escribe("113").Teclas({CEsc, CEsc, CEsc, CEsc, CEsc});
  // Commands are stored with five digits, so 113 becomes "00113". No F2 was needed: leaving with
  // Escape keeps the list.
  EXPECT_EQ(User.Busca("caja")->CmdStr[0], "00113");

  puesto.SaleDelMenu().Entra("caja", "").Menu(113);
  EXPECT_TRUE(puesto.EnElMenu());
  // The command is refused by cursor and Enter just as it is by its number.
  puesto.Teclas({CHome, CNext, CNext, CEnter});
  EXPECT_TRUE(puesto.EnElMenu());
  puesto.SaleDelMenu().Entra(kSupervisor, kClaveDelSupervisor).Menu(113);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("A,B,M de Usuarios"));
}

TEST_F(Usuarios, ChangingOnesOwnPassword) {
  RUserTipo marta = {"marta", "Marta", "uno"};
  ASSERT_TRUE(GrabaUsuario(marta, true));
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(114).Tecla(CSave).Pantalla(), HasSubstr("Super Usuario no puede cambiar su clave"));
  puesto.Teclas({CEsc, CEsc});
  puesto.SaleDelMenu().Entra("marta", "uno").Menu(114);
  // The current password is checked before the two copies of the new one are compared.
  EXPECT_THAT(puesto.Escribe("una\rdos\rdos\r").Pantalla(), HasSubstr("La clave actual no coincide"));
  EXPECT_THAT(puesto.Tecla(CEsc).Escribe("uno\rdos\rtres\r").Pantalla(), HasSubstr("La nueva clave no coincide"));
  {
    // While the record is held the change cannot be stored, and the form stays open with its
    // entries. Once the block ends and frees it, a plain F2 finishes the job.
    const Candado enOtroPuesto = User.LockReg(marta);
    EXPECT_THAT(puesto.Tecla(CEsc).Escribe("uno\rdos\rdos\r").Pantalla(), HasSubstr("Cambio de Clave: marta"));
  }
  puesto.Tecla(CSave);
  EXPECT_TRUE(Identifica("marta", "dos"));
  ASSERT_TRUE(IxBorraUser(marta));
  // Marta is still logged in when her record is deleted, so the screen has to look it up again.
  EXPECT_THAT(puesto.Menu(114).Tecla(CSave).Pantalla(), HasSubstr("El usuario marta ha sido dado de baja"));
}

TEST_F(Usuarios, AnEmptyCodeOpensTheList) {
  for (const char* codigo : {"ana", "luis"}) ASSERT_TRUE(User.Graba({codigo, std::string("Sr. ") + codigo}));
  Puesto puesto(escuela);
  EXPECT_THAT(puesto.Menu(113).Tecla(CEnter).Pantalla(), HasSubstr("luis        Sr. luis"));
  // The list starts on ana; one step down and Enter load luis into the form.
  EXPECT_THAT(puesto.Teclas({CNext, CEnter}).Pantalla(), HasSubstr("Nombre   : Sr. luis_"));
}

}  // namespace
}  // namespace tizaro
