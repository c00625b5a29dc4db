#include "tables/students/promesas.h"

#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/fees/documentos.h"
#include "tables/students/familias.h"
#include "util/memo.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The line of a fee in the review, as the office reads it.
std::string Linea(std::string_view nivLegNombre, std::string_view cuota, std::string_view fecha,
                  std::string_view estado) {
  const std::string nombre(nivLegNombre);
  return nombre + std::string(43 - nombre.size(), ' ') + std::string(cuota) + "  " +
         (fecha.empty() ? std::string(8, ' ') : std::string(fecha)) + " " + std::string(estado);
}

// The whole line of one of the family's payment documents of 250.50, from the list's first column.
std::string Documento(int numero, std::string_view vence, std::string_view estado) {
  return Junta({"  DOCUMENTO NRO: ", Der(std::to_string(numero), 10), Blancos(5), Der("250,50", 14), Blancos(4), vence,
                " ", Izq(estado, 10), " "});
}

constexpr const char* kAna = "  2    15  ALVAREZ ANA";
constexpr const char* kBeto = "  1     7  ALVAREZ BETO";

class Promesas : public testing::Test {
 protected:
  Promesas() {
    escuela.Puebla();
    // Family 1. Today is 16/03/2026.
    escuela.Debita(tizaro::kAna, Cuota(3, 2026), 1500);
    escuela.Debita(tizaro::kAna, Cuota(3, 2026), 1500, 20260310);  // charged twice, one line
    escuela.Debita(tizaro::kAna, Cuota(4, 2026), 1500);
    escuela.Paga(tizaro::kAna, Cuota(4, 2026), 1500);
    escuela.Debita(tizaro::kAna, Cuota(5, 2026), 1500);
    Prome.Graba({1, tizaro::kAna, Cuota(5, 2026), 20260315});
    CC.Graba({.Doc = tizaro::kAna, .Flia = 1, .Fecha = 0, .Codigo = ccDebito, .Cuota = Cuota(6, 2026), .Importe = 900});
    escuela.Debita(tizaro::kBeto, Cuota(3, 2026), 1000);
    escuela.Movimiento(tizaro::kBeto, ccParcial, Cuota(3, 2026), 400);
    escuela.Debita(tizaro::kBeto, Cuota(4, 2026), 1000);
    escuela.Movimiento(tizaro::kBeto, ccParcial, Cuota(4, 2026), 400);
    Prome.Graba({1, tizaro::kBeto, Cuota(4, 2026), 20260316});
    escuela.Debita(tizaro::kBeto, Cuota(5, 2026), 0);
    // Two documents due on the same day, and one overdue.
    for (const auto& [numero, vence] : {std::pair{71, 20260320}, {72, 20260320}, {70, 20260301}}) {
      RFCCTipo documento{.FEMISION = 20260201, .FACREDITACION = vence, .FLIA = 1, .COMPNRO = numero, .IMPORTE = 250.5};
      IxGrabaFCC(documento);
    }
  }

  Escuela escuela;
};

TEST_F(Promesas, TheReviewListsWhatIsOwedByState) {
  Puesto puesto(escuela);
  puesto.Menu(135).Escribe("1\r");
  EXPECT_THAT(puesto.Linea(5), HasSubstr("Padre: ALVAREZ JUAN"));
  EXPECT_THAT(puesto.Linea(9), HasSubstr(Linea(kBeto, " 4/26", "16/03/26", "Pospuesta")));
  EXPECT_THAT(puesto.Linea(10), HasSubstr(Linea(kAna, " 5/26", "15/03/26", "Vencida")));
  EXPECT_EQ(puesto.Texto({4 + 2, 11}, 70), Documento(70, "01/03/26", "Vencida"));
  EXPECT_THAT(puesto.Linea(12), HasSubstr(Linea(kAna, " 3/26", "", "Impaga")));
  EXPECT_THAT(puesto.Linea(13), HasSubstr(Linea(kAna, " 6/26", "", "Impaga")));
  EXPECT_EQ(puesto.Texto({4 + 2, 14}, 70), Documento(71, "20/03/26", "Impaga"));
  EXPECT_EQ(puesto.Texto({4 + 2, 15}, 70), Documento(72, "20/03/26", "Impaga"));
  EXPECT_THAT(puesto.Linea(16), HasSubstr(Linea(kBeto, " 3/26", "", "Parcial")));
  EXPECT_THAT(puesto.Linea(17), Not(HasSubstr("/26")));
  EXPECT_THAT(puesto.Linea(21), HasSubstr(" 1/8 "));
}

TEST_F(Promesas, PromisesAreSetMovedAndClearedOnLeaving) {
  Puesto puesto(escuela);
  puesto.Menu(135).Escribe("1\r");
  // Ana's 3/26 is promised for the 20th and goes up to the top, with the cursor.
  puesto.Tecla(CNext, 3).Tecla(CEnter);
  EXPECT_EQ(puesto.Texto({20, 12}, 2), "┌─");  // the date window, framed in a single line
  puesto.Escribe("200326\r");
  EXPECT_THAT(puesto.Linea(9), HasSubstr(Linea(kAna, " 3/26", "20/03/26", "Pospuesta")));
  EXPECT_THAT(puesto.Linea(21), HasSubstr(" 1/8 "));
  // Beto's stored promise is cleared, his 3/26 promised for a day past, ESC in the window changes nothing, and a
  // payment document cannot be edited.
  puesto.Tecla(CNext).Tecla(CEnter).Escribe("0\r");
  puesto.Tecla(CEnd).Tecla(CPrev).Tecla(CEnter).Escribe("010326\r");
  puesto.Tecla(CHome).Tecla(CEnter).Escribe("250326").Tecla(CEsc);
  puesto.Tecla(CEnd).Tecla(CPrev).Tecla(CEnter);
  EXPECT_THAT(puesto.Linea(9), HasSubstr(Linea(kAna, " 3/26", "20/03/26", "Pospuesta")));
  EXPECT_THAT(puesto.Linea(11), HasSubstr(Linea(kBeto, " 3/26", "01/03/26", "Vencida")));
  EXPECT_THAT(puesto.Linea(16), HasSubstr(Linea(kBeto, " 4/26", "", "Borrada")));
  EXPECT_TRUE(Prome.Busca(1, tizaro::kBeto, Cuota(4, 2026)));

  puesto.Tecla(CEsc);
  EXPECT_THAT(Prome.Con(1).Lista(), ElementsAre(RPromeTipo{1, tizaro::kAna, Cuota(3, 2026), 20260320},
                                                RPromeTipo{1, tizaro::kAna, Cuota(5, 2026), 20260315},
                                                RPromeTipo{1, tizaro::kBeto, Cuota(3, 2026), 20260301}));
  // The emptied field no longer names the family that was reviewed.
  EXPECT_THAT(puesto.Linea(5), Not(HasSubstr("ALVAREZ")));
}

// Carla owes March of 2005: its year shows in two digits in the list and in the promise's window.
TEST_F(Promesas, AnOldFeesYearShowsInTwoDigits) {
  escuela.Debita(tizaro::kCarla, Cuota(3, 2005), 800, 20050301);
  Puesto puesto(escuela);
  puesto.Menu(135).Escribe("2\r");
  EXPECT_THAT(puesto.Linea(9), HasSubstr(Linea("  3     3  CASTRO CARLA", " 3/05", "", "Impaga")));
  puesto.Tecla(CEnter);
  // The window's inside starts one column and one row within its frame at column 20 of row 12.
  EXPECT_EQ(puesto.Texto({20 + 2, 12 + 4}, 17), " Cuota   :  3/05 ");
}

TEST_F(Promesas, AFamilyMissingOrUnderReviewElsewhereIsRefused) {
  Puesto uno(escuela, {.maquina = "SECRETARIA"});
  uno.Menu(135).Escribe("1\r");
  Puesto otro(escuela);
  EXPECT_THAT(otro.Menu(135).Escribe("1\r").Pantalla(), HasSubstr("Registro bloqueado por SECRETARIA"));
  EXPECT_EQ(otro.Texto({5, 4}, 4), " ** ");
  // The number stays in its field, to be corrected.
  EXPECT_THAT(otro.Tecla(CEsc).Escribe("9\r").Linea(5), HasSubstr("No existe ficha de esta Familia !"));
  EXPECT_EQ(otro.Texto({5, 4}, 4), "    ");
  EXPECT_THAT(otro.Escribe("2\r").Linea(5), HasSubstr("Padre: CASTRO JUAN"));
}

TEST_F(Promesas, TheFamilysObservationsAreSavedAndPrinted) {
  Puesto puesto(escuela);
  puesto.Menu(135).Escribe("1\r").Tecla(CF8).Escribe("Paga el 20").Tecla(CEsc);
  EXPECT_TRUE(LeeObsFlia(1).empty());
  puesto.Tecla(CF8).Escribe("Paga el 20").Tecla(CF8).Escribe("1");
  EXPECT_THAT(LineasDeMemo(LeeObsFlia(1)), ElementsAre("Paga el 20"));
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_EQ(lineas.size(), 7);
  EXPECT_EQ(lineas[0],
            "\x1BP\x12OBSERVACIONES DE FAMILIAS - COLEGIO DE PRUEBA" + std::string(13, ' ') + " - 16/03/26 - Hoja: 1");
  EXPECT_EQ(lineas[2], " Familia: [   1] ALVAREZ JUAN");
  EXPECT_EQ(lineas[4], "Paga el 20");
}

// A sheet holds 65 lines of the observations; the 66th begins the next one, under its own heading.
TEST_F(Promesas, LongObservationsGoOnOnANewSheet) {
  std::vector<std::string> notas;
  for (int i = 1; i <= 66; ++i) notas.push_back("Nota " + std::to_string(i));
  ASSERT_TRUE(GrabaObsFlia(1, MemoDeLineas(notas)));
  Puesto puesto(escuela);
  puesto.Menu(135).Escribe("1\r").Teclas({CF8, CF8}).Escribe("1");

  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const int cabecera = 4;
  ASSERT_EQ(lineas.size(), cabecera + 65 + cabecera + 1 + 2);
  EXPECT_EQ(lineas[cabecera + 64], "Nota 65");
  EXPECT_EQ(lineas[cabecera + 65], "\f\x1BP\x12OBSERVACIONES DE FAMILIAS - COLEGIO DE PRUEBA" + std::string(13, ' ') +
                                       " - 16/03/26 - Hoja: 2");
  EXPECT_EQ(lineas[cabecera + 65 + 2], " Familia: [   1] ALVAREZ JUAN");
  EXPECT_THAT(std::vector(lineas.end() - 3, lineas.end()), ElementsAre("Nota 66", std::string(80, '-'), "\f"));
}

}  // namespace
}  // namespace tizaro
