// The billing run: choosing whom to bill, the list or receipts of what they owe, and the charges.
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"
#include "util/bytes.h"
#include "util/contador.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Cuota kMarzo(3, kAnioDePrueba);
constexpr Fecha kDiaDeDebito = 20260301;

// Item 1 costs 800, 1000 and 1200 on the first three levels; 10 % more after the 20th.
class Liquidacion : public testing::Test {
 protected:
  // March has two due dates, an empty third one and, as fourth entry, the day of the charge. On
  // that day attendance is judged, and the charges carry it as their date.
  Liquidacion() {
    escuela.Puebla();
    escuela.FijaArancel(kMarzo, 1, {800});
    escuela.FijaArancel(kMarzo, 2, {1000});
    escuela.FijaArancel(kMarzo, 3, {1200});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}, {20260320, 10}, {0, 0}, {kDiaDeDebito, 0}});
  }

  // The run as step 1 wrote it.
  struct Corrida {
    int fecha, hora, minuto, cuota, cantidad, largo;
    // A student's key and his debit number. The key is level x 10000 + student number, so 20015 is
    // number 15 of level 2.
    std::vector<std::pair<int, int>> debitos;
  };
  Corrida Leida() const {
    const std::string archivo = escuela.Lee("Liq.inf");
    LectorDeBytes bytes(archivo);
    // Braces evaluate their items from left to right, so the reads follow the file and the fields
    // above must keep its order. The header takes 4 + 5 x 2 = 14 bytes.
    Corrida corrida{bytes.Int32(), bytes.Word(), bytes.Word(), bytes.Word(), bytes.Word(), bytes.Word()};
    for (int entrada = 0; entrada < corrida.cantidad; ++entrada) {
      const int legajo = bytes.Word();
      corrida.debitos.emplace_back(legajo, bytes.Int32());
    }
    EXPECT_FALSE(bytes.Faltaron());
    // An entry is a word and a 32-bit number, 6 bytes. The file holds just the entries used: two
    // make 26 bytes even where largo says 38.
    EXPECT_EQ(archivo.size(), 14u + 6 * corrida.cantidad);
    return corrida;
  }

  // Step 1 on March from the number proposed.
  void Liquida(Puesto& puesto) { puesto.Menu(143).Escribe("3/26").Tecla(CSave); }

  std::vector<RCCTipo> Cargos() const {
    std::vector<RCCTipo> cargos;
    // The order is that of this list and not of the debit numbers, and tests index the result by
    // it. Payments and other fees are left out.
    for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario})
      for (const RCCTipo& movimiento : escuela.Movimientos(alumno))
        if (movimiento.Cuota == kMarzo && movimiento.Codigo == ccDebito) cargos.push_back(movimiento);
    return cargos;
  }

  Escuela escuela;
};

// The day of leaving no longer counts as attended and the day of entry already does, so Carla is
// out and Dario in. A part payment of the fee is enough to leave Beto out.
TEST_F(Liquidacion, ChoosesThoseWhoAttendOnTheDayOfTheChargeAndOweIt) {
  kContadorDeDebitos.Guarda(4999);
  escuela.Cambia(kCarla, [](TAlumno& carla) { carla.FEgreso = kDiaDeDebito; });
  escuela.Cambia(kDario, [](TAlumno& dario) { dario.FIngreso = kDiaDeDebito; });
  escuela.Movimiento(kBeto, ccParcial, kMarzo, 300);  // paid ahead, and charged by another screen

  Puesto puesto(escuela);
  puesto.Menu(143);
  EXPECT_THAT(puesto.Linea(13), HasSubstr("Cuota Nro.       : 1/26"));
  EXPECT_THAT(puesto.Linea(15), HasSubstr("5000"));
  puesto.Escribe("3/26").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());

  const Corrida corrida = Leida();
  EXPECT_EQ(corrida.fecha, kHoyDePrueba);
  EXPECT_EQ(std::pair(corrida.hora, corrida.minuto), std::pair(10, 30));
  // The fee fits one word: years since 1900 in the high byte and the number in the low one, 2026
  // giving 126.
  EXPECT_EQ(corrida.cuota, 126 * 256 + 3);
  EXPECT_EQ(corrida.largo, 14 + 6 * 4);  // room for every student of the school
  EXPECT_THAT(corrida.debitos, ElementsAre(std::pair(20015, 5000), std::pair(20020, 5001)));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 4999);  // the numbers are taken when the charges are made
}

TEST_F(Liquidacion, ATypedFirstNumberAndARunThatFindsEveryoneCharged) {
  Puesto puesto(escuela);
  puesto.Menu(143).Escribe("3/26\r7").Tecla(CSave);
  // Numbers go up in the order of the keys, by level and then student number, so Beto of level 1
  // takes the 7 typed.
  EXPECT_THAT(Leida().debitos,
              ElementsAre(std::pair(10007, 7), std::pair(20015, 8), std::pair(20020, 9), std::pair(30003, 10)));

  // Once the charges stand, the same fee finds nobody left to charge; step 1 then writes a run
  // with no entries rather than leaving the old one.
  puesto.Menu(145).Tecla(CSave);
  Liquida(puesto);
  EXPECT_THAT(Leida().debitos, IsEmpty());
}

TEST_F(Liquidacion, EscLeavesThePreviousRun) {
  Puesto puesto(escuela);
  Liquida(puesto);
  puesto.Menu(143).Escribe("4/26").Tecla(CEsc);
  EXPECT_EQ(Leida().cuota, kMarzo.CtaWord());
}

TEST_F(Liquidacion, TheLaterStepsNeedARun) {
  Puesto puesto(escuela);
  // Receipts by family and by level, lists by family and by level, and the charges: each needs the
  // file step 1 writes.
  for (const int comando : {1441, 1442, 1443, 1444, 145}) {
    EXPECT_THAT(puesto.Menu(comando).Pantalla(), HasSubstr("No hay una Liquidación hecha")) << comando;
    puesto.Tecla(CEsc);
  }
  // The lengths are given because the literals hold zero bytes, where a plain C string would end.
  // The second stops at 5 of an entry's 6 bytes.
  escuela.Escribe("Liq.inf", std::string("\x10\x2b\x35\x01\x0a\x00\x1e\x00\x03\x7e\x02\x00\x26\x00", 14) +
                                 std::string("\x1f\x4e\x88\x13\x00", 5));  // two entries announced, one cut short
  EXPECT_THAT(puesto.Menu(145).Pantalla(), HasSubstr("El archivo Liq.inf está incompleto"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(Cargos(), IsEmpty());
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST_F(Liquidacion, ChargesEachStudentOnceAtTheFirstDueDate) {
  Puesto puesto(escuela);
  puesto.Menu(143).Escribe("3/26\r5000").Tecla(CSave);
  // Carla was in the run with 5003. Charging looks at the movements again, so she keeps this 1111
  // alone and gets no second debit.
  escuela.Debita(kCarla, kMarzo, 1111);  // by another screen since the run
  puesto.Menu(145);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Cuota Número         :  3/26"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Fecha de Liquidación : 16/03/26  10:30"));
  puesto.Tecla(CSave);

  const std::vector<RCCTipo> cargos = Cargos();
  ASSERT_EQ(cargos.size(), 4u);
  // The amount is that of the first due date, 1000 without the 10 %, and the date is the day of
  // the charge and not today. Ana has 5001 because Beto, of a lower level, took 5000.
  EXPECT_EQ(cargos[0], (RCCTipo{kAna, 1, kDiaDeDebito, ccDebito, kMarzo, 5001, 0, 1000}));
  EXPECT_EQ(cargos[1], (RCCTipo{kBeto, 1, kDiaDeDebito, ccDebito, kMarzo, 5000, 0, 800}));
  EXPECT_EQ(cargos[2].Importe, 1111);
  EXPECT_EQ(cargos[3], (RCCTipo{kDario, 3, kDiaDeDebito, ccDebito, kMarzo, 5002, 0, 1000}));

  puesto.Menu(145).Tecla(CSave);
  EXPECT_EQ(Cargos().size(), 4u);
}

TEST_F(Liquidacion, WithoutADayOfChargeOnlyThoseWithoutAnEntryDateAreBilled) {
  // The fourth entry is now 0, and attendance is judged against that. A real entry date lies after
  // 0, so only Beto, whose date is 0 too, counts as already here.
  escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.FIngreso = 0; });
  Puesto puesto(escuela);
  Liquida(puesto);
  EXPECT_THAT(Leida().debitos, ElementsAre(std::pair(10007, 1)));
  puesto.Menu(145).Tecla(CSave);
  EXPECT_THAT(Cargos(), ElementsAre(RCCTipo{kBeto, 1, 0, ccDebito, kMarzo, 1, 0, 800}));
}

TEST_F(Liquidacion, AStudentGivenAnotherNumberAfterTheRunIsNotCharged) {
  Puesto puesto(escuela);
  Liquida(puesto);
  // The run holds key 20015, which now finds nobody, and Ana's new key 20016 is not in it.
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Legajo = 16; });
  puesto.Menu(145).Tecla(CSave);
  EXPECT_EQ(Cargos().size(), 3u);
  EXPECT_THAT(escuela.Movimientos(kAna), IsEmpty());
}

TEST_F(Liquidacion, OnlyTheFamiliesThatPayByCardFirst) {
  RFliaTipo familia = Flia.Busca(3).value();
  familia.Debito_Auto = 'X';
  ASSERT_TRUE(Flia.Guarda(familia));
  // Without a family row there is no card flag to read, so the first pass leaves Carla out and the
  // second, without the restriction, charges her.
  escuela.Cambia(kCarla, [](TAlumno& carla) { carla.NFlia = 99; });  // a family that is not on file

  Puesto puesto(escuela);
  Liquida(puesto);
  puesto.Menu(145).Escribe(" ").Tecla(CSave);
  ASSERT_EQ(Cargos().size(), 1u);
  EXPECT_EQ(Cargos()[0].Doc, kDario);
  // The same run serves again: it adds the three left over and passes by Dario, already charged.
  puesto.Menu(145).Tecla(CSave);
  EXPECT_EQ(Cargos().size(), 4u);
}

// Student number 0 is shared by all those who have none yet.
TEST_F(Liquidacion, AStudentLeftOutIsNotTakenForAnotherWithTheSameNumber) {
  escuela.Inscribe({kDocDni, 50'000'001}, "ROMERO EVA", 4, 201, 0);
  escuela.Inscribe({kDocDni, 50'000'002}, "ROMERO FEDE", 4, 201, 0);
  // Both share key 20000, and Eva left before the day of the charge, so the key alone cannot tell
  // who was billed.
  escuela.Cambia({kDocDni, 50'000'001}, [](TAlumno& eva) { eva.FEgreso = 20251220; });

  Puesto puesto(escuela);
  puesto.Menu(143).Escribe("3/26\r100").Tecla(CSave);
  EXPECT_THAT(Leida().debitos, testing::Contains(std::pair(20000, 101)));
  puesto.Menu(145).Tecla(CSave);
  EXPECT_THAT(escuela.Movimientos({kDocDni, 50'000'001}), IsEmpty());
  EXPECT_EQ(escuela.Movimientos({kDocDni, 50'000'002}).size(), 1u);

  puesto.Menu(1443).Escribe("4\r4").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.Impreso(), Not(HasSubstr("ROMERO EVA")));
  EXPECT_THAT(puesto.Impreso(), HasSubstr("ROMERO FEDE"));
}

}  // namespace
}  // namespace tizaro

namespace tizaro {
namespace {

std::string Raya() { return std::string(96, '-'); }

TEST_F(Liquidacion, TheListByLevelGivesEachDueDateAndItsTotal) {
  Puesto puesto(escuela);
  Liquida(puesto);  // Beto 1, Ana 2, Dario 3, Carla 4
  puesto.Menu(1444).Escribe("2\r1\r9999").Tecla(CSave).Escribe("1");
  const std::string titulo = "\x1bMLISTADO DE LIQUIDACION  --  COLEGIO DE PRUEBA" + Blancos(14) + " Cuota :  3/26";
  // 1000 with 10 % more is 1100 on the second date, and the totals add each column. The third due
  // date is empty, which leaves its 15 columns blank from the heading to the totals.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(
          titulo + "  Nivel : PRIMARIO", Raya(),
          " Leg.  Apellido y Nombre            Debito Nro.       10/03/26       20/03/26" + Blancos(15), Raya(),
          "  15  ALVAREZ ANA" + Blancos(20) + "    2" + Blancos(5) + "       1.000,00       1.100,00" + Blancos(15),
          "  20  DIAZ DARIO" + Blancos(21) + "    3" + Blancos(5) + "       1.000,00       1.100,00" + Blancos(15),
          Raya(), "T O T A L E S" + Blancos(34) + "       2.000,00       2.200,00" + Blancos(15) + "\x1bP\f"));

  // A range with nobody in the run: the closing lines alone.
  puesto.Menu(1444).Escribe("2\r16\r19").Tecla(CSave).Escribe("1");
  // The heading comes with the first student, so none is printed here, and the totals stay blank
  // instead of 0,00.
  EXPECT_THAT(puesto.LineasImpresas(), ElementsAre(Raya(), "T O T A L E S" + Blancos(34 + 15 * 3) + "\x1bP\f"));
}

TEST_F(Liquidacion, TheListByFamilyClosesEachFamilyWithItsTotal) {
  Puesto puesto(escuela);
  Liquida(puesto);
  puesto.Menu(1443).Escribe("1\r3").Tecla(CSave).Escribe("1");
  // Only the first due date is listed. A family's number stands on its first line and its total on
  // its last: 1000 + 800 = 1800 for family 1.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(
          "\x1bMLISTADO DE LIQUIDACION  --  COLEGIO DE PRUEBA" + Blancos(14) + " Cuota :  3/26", Raya(),
          "Flia. Niv. Leg.  Apellido y Nombre            Debito Nro.       10/03/26      Total x Flia.", Raya(),
          "   1    2    15  ALVAREZ ANA" + Blancos(20) + "    2" + Blancos(5) + "       1.000,00",
          "        1     7  ALVAREZ BETO" + Blancos(19) + "    1" + Blancos(5) + "         800,00        1.800,00",
          "   2    3     3  CASTRO CARLA" + Blancos(19) + "    4" + Blancos(5) + "       1.200,00        1.200,00",
          "   3    2    20  DIAZ DARIO" + Blancos(21) + "    3" + Blancos(5) + "       1.000,00        1.000,00",
          Raya(), "T O T A L E S" + Blancos(32) + "       4.000,00\f"));
}

TEST_F(Liquidacion, ASixtySecondLineBeginsAnotherSheetWhereItsFamilyIsNamedAgain) {
  {
    Transaccion transaccion(*Db);
    for (int legajo = 1; legajo <= 62; ++legajo)
      escuela.Inscribe({kDocDni, 60'000'000 + legajo}, "GOMEZ " + std::to_string(legajo), 7, 401, legajo);
    transaccion.Commit();
  }
  Puesto puesto(escuela);
  Liquida(puesto);
  puesto.Menu(1444).Escribe("4\r1\r9999").Tecla(CSave).Escribe("1");
  std::vector<std::string> lineas = puesto.LineasImpresas();
  // Four lines of heading, 61 students, four of heading again, the 62nd student and two closing
  // lines make 72.
  ASSERT_EQ(lineas.size(), 4 + 61 + 4 + 1 + 2u);
  EXPECT_THAT(lineas[64], testing::StartsWith("  61  GOMEZ 61"));
  EXPECT_THAT(lineas[65], testing::StartsWith("\f\x1bMLISTADO DE LIQUIDACION"));
  EXPECT_THAT(lineas[69], testing::StartsWith("  62  GOMEZ 62"));

  puesto.Menu(1443).Escribe("7\r7").Tecla(CSave).Escribe("1");
  lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas[4], testing::StartsWith("   7    4     1  GOMEZ 1 "));
  EXPECT_THAT(lineas[5], testing::StartsWith("        4     2  GOMEZ 2 "));
  EXPECT_THAT(lineas[65], testing::StartsWith("\f\x1bMLISTADO DE LIQUIDACION"));
  EXPECT_THAT(lineas[69], testing::StartsWith("   7    4    62  GOMEZ 62"));
}

TEST_F(Liquidacion, ReceiptsAreNumberedOnFromTheFirstAndTheCounterFollows) {
  RConfig = LeeConfig();
  RConfig.TipoRecibo = 5;  // no form: nothing printed, but the numbers are used
  GrabaConfig(RConfig);
  kContadorDeRecibos.Guarda(40);
  Puesto puesto(escuela);
  Liquida(puesto);
  puesto.Menu(1442).Escribe("2\r1\r9999");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Desde Recibo Nro. : 0000-00000041"));
  // The number typed replaces the 41 proposed: Ana takes 300 and Dario 301, so the next proposal
  // is 302.
  puesto.Escribe("\r300").Tecla(CSave).Escribe("1");
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 301);  // Ana and Dario

  puesto.Menu(1441).Escribe("1\r2").Tecla(CSave).Escribe("1");
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 304);  // Ana, Beto and Carla from the number proposed
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

TEST_F(Liquidacion, AbandonedReceiptsUseNoMoreNumbers) {
  Puesto puesto(escuela);
  Liquida(puesto);
  // The stop comes after one receipt. Numbers are stored as receipts go out: had both been taken
  // at the start, the counter would read 2.
  puesto.Menu(1442).Escribe("2\r1\r9999").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 1);  // Ana's, and not Dario's
}

}  // namespace
}  // namespace tizaro
