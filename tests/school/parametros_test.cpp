/*
 * Checks the school's settings screens: what is typed through the menu must come back from the
 * matching Lee function after F2, and must not after Escape. One workstation does the typing in
 * each test, and a second one joins where exclusive use is the point. Some settings act at once on
 * the rest of the program, such as the heading line and the year given to a fee.
 */
#include "workstation/parametros.h"

#include <gmock/gmock.h>

#include "school/settings/alias.h"
#include "school/settings/materias.h"
#include "support/puesto.h"
#include "util/texto.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

// The order of the members matters: the workstation is built on the school and has to be destroyed
// before it.
class Parametros : public testing::Test {
 protected:
  Escuela escuela;
  Puesto puesto{escuela};
};

TEST_F(Parametros, TheMasterRecordIsSavedFromAllItsPagesAndHoldsAtOnce) {
  puesto.Menu(111).Escribe("Escuela del Sol").Teclas({CPgUp, CPgDn, CPgDn, CPgDn});
  // There are three pages: one beep is for paging up from the first, the other for paging down
  // from the third, where the cursor stays.
  EXPECT_EQ(puesto.Beeps(), 2);
  puesto.Tecla(CNext, 7).Escribe("ADULTOS\r1234\r62.5").Tecla(CSave);
  EXPECT_THAT(puesto.Linea(1), HasSubstr(" Escuela del Sol "));
  const RMasterTipo master = LeeMaster();
  // The name was typed on the first page and the save given on the third, so one F2 stores every
  // page.
  EXPECT_EQ(master.Nombre, "Escuela del Sol");
  EXPECT_EQ(master.NivelInfo[3].Desc, "SECUNDARIO");
  EXPECT_EQ(master.NivelInfo[4], (NivelInfoTipo{"ADULTOS", "1234", 62.5}));
}

TEST_F(Parametros, TheSecondWorkstationOnlyLooks) {
  Puesto otro(escuela);
  puesto.Menu(1414).Escribe("50\rMedia Beca");
  // The first workstation opened the screen earlier and has it for itself; this one may look, and
  // its F2 only beeps.
  EXPECT_EQ(otro.Menu(1414).Texto({10, 6}, 4), " ** ");
  otro.Escribe("99").Tecla(CSave);
  EXPECT_EQ(otro.Beeps(), 1);
  otro.Tecla(CEsc);
  puesto.Tecla(CNext, 19).Escribe("12.5\rHermanos").Tecla(CSave);
  const RBecaTipo becas = LeeBeca();
  EXPECT_EQ(becas.FBecas[1], (Beca{50, "Media Beca"}));
  EXPECT_EQ(becas.Porc('q'), 12.5);
  EXPECT_EQ(otro.Menu(1414).Texto({10, 6}, 4), "    ");
}

TEST_F(Parametros, NamesAndTextsAreSavedWithF2AndNotWithEscape) {
  puesto.Menu(1412).Escribe("Perdido\r").Tecla(CEsc);
  // Going back from the first field comes round to the far end of the list, to the name with index
  // 13.
  puesto.Menu(1412).Tecla(CPrev).Escribe("Baja").Tecla(CSave);
  const RCodigoTipo nombres = LeeCodigo();
  EXPECT_EQ(AUtf8(nombres[0]), "Débito de Cuota");
  EXPECT_EQ(nombres[13], "Baja");

  // The places count from zero, so five steps from the first field reach index 5.
  puesto.Menu(1417).Tecla(CNext, 5).Escribe("Mutual").Tecla(CSave);
  const RLuPagoTipo lugares = LeeLuPago();
  EXPECT_EQ(lugares[lpCaja], "Caja");
  EXPECT_EQ(lugares[5], "Mutual");

  puesto.Menu(1424).Escribe("\rGracias").Tecla(CSave);
  EXPECT_EQ(LeeTexto(), (RTextoTipo{{"", "Gracias", ""}}));

  puesto.Menu(311).Escribe("Sol S.A.").Tecla(CNext, 6).Escribe("30\r5\r7").Tecla(CSave);
  EXPECT_EQ(LeeCMaster(), (RCMasterTipo{{"Sol S.A."}, 30, {5, 7}}));
}

TEST_F(Parametros, TheSchoolYearChangesTheFeeThatItemsAreSavedFor) {
  // The refused 2090 stays in its field with a beep, and 2028 is typed over it.
  puesto.Menu(18).Escribe("2090\r2028").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Linea(1), HasSubstr("Ciclo Lectivo : 2028"));

  puesto.Menu(1413).Escribe("Sin grabar").Tecla(CBusca).Escribe("3\rEnseñanza").Tecla(CPgDn).Escribe("\rInglés");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Nivel ... :  2    PRIMARIO"));
  puesto.Tecla(CBusca).Escribe("4\t").Teclas({CEsc, CSave});
  // Only the 3 was typed for the fee; its year comes from the school year set above. The visit to
  // fee 4 was abandoned, so F2 saved fee 3.
  const MateriasPorNivel materias = LeeMateria(Cuota(3, 2028));
  EXPECT_EQ(AUtf8(materias[1][1]), "Enseñanza");
  EXPECT_EQ(AUtf8(materias[2][2]), "Inglés");
  EXPECT_EQ(Materia.Cant(), 4);
}

TEST_F(Parametros, AliasesThatDoNotFitOnTheScreenStay) {
  // Fees 0 to 20 of 2025 take A0 to A20, and the same fees of 2026 take A21 to A41.
  for (int i = 0; i < 42; ++i) ASSERT_TRUE(CAlias.Graba({Cuota(i % 21, 2025 + i / 21), "A" + StrL(i)}));
  puesto.Menu(1418).Tecla(CEnter).Tecla(CClear).Escribe("\r0/27\rMATR.").Tecla(CSave);
  LeeCtaAlias();
  EXPECT_EQ(GetAlias(Cuota(0, 2025)), "");
  EXPECT_EQ(GetAlias(Cuota(1, 2025)), "");
  EXPECT_EQ(GetAlias(Cuota(0, 2027)), "MATR.");
  EXPECT_EQ(GetAlias(Cuota(20, 2026)), "A41");
  // One alias is cleared and the next is moved to fee 0/27, so 42 less 2 plus 1 leaves 41,
  // including those the screen had no room for.
  EXPECT_EQ(CtaAlias.size(), 41);
}

}  // namespace
}  // namespace tizaro
