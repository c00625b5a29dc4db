/*
 * Prints payment notices through the menu, as a user would, and compares the printer's output with
 * the expected text, control codes included. The fixture stores one school whose figures the tests
 * share, and each test changes it before typing the form. Two layouts are covered: blank paper,
 * which flows freely, and pre-printed forms of thirteen entries with a stub. Both sort fees into
 * announced, owed and postponed ones. The last test leaves the printer aside and checks the
 * sorting of entries on its own.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "fees/notices/avisos.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/promesas.h"
#include "util/texto.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::ElementsAreArray;

const Cuota kFebrero(2, 2026);
const Cuota kMarzo(3, 2026);

// Turns the printer's condensed type on; kDc2 turns it off again.
const std::string kSi = "\x0f";
const std::string kDc2 = "\x12";
// The rule is drawn in normal type, where 80 dashes span the page, and condensed type is resumed
// for the wider lines that follow.
const std::string kRaya = kDc2 + Guiones(80) + kSi;
const std::string kIgual = kDc2 + Guiones(80, '=') + kSi;

// Amount columns are 13 wide; the totals by student and by family pass 14.
std::string Monto(std::string_view texto, int ancho = 13) { return Der(texto, ancho); }

// Family 1 is announced March, due on 20 March: Ana 10000 less 500 for paying on time, Beto 10000; Beto also owes 6000
// of February, due on 10 February.
class AvisosImpresos : public testing::Test {
 protected:
  // The debts add up to 26000: March for both students and what is left of Beto's February. Less
  // Ana's discount of 500, the notice asks for 25500, the total that the blank paper tests look
  // for.
  AvisosImpresos() {
    escuela.Puebla();
    for (const int nivel : {1, 2}) {
      escuela.FijaArancel(kFebrero, nivel, {10000, 500});
      escuela.FijaArancel(kMarzo, nivel, {10000, 500});
    }
    escuela.FijaVencimientos(kFebrero, {{20260210, 0}});
    escuela.FijaVencimientos(kMarzo, {{20260320, 0}});
    // This code on her March is what earns Ana the discount; Beto has none and is asked for the
    // full 10000.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[kMarzo.Nro()] = "PD"; });
    for (const DocTipo alumno : {kAna, kBeto}) escuela.Debita(alumno, kMarzo, 10000);
    escuela.Debita(kBeto, kFebrero, 10000);
    // Leaves 10000 - 4000 = 6000 owed, which is the amount claimed, not the original charge.
    escuela.Paga(kBeto, kFebrero, 4000);
    // The text printed under the heading. The temporary stream is closed at the end of this
    // statement, so the file is complete before any notice is printed. Its empty line comes out as
    // a single blank.
    std::ofstream(RutaReal(EPath + "Avisos.txt"), std::ios::binary) << "Abonar en secretaria.\r\n\r\nGracias.\r\n";
  }

  // Families 1 to `hasta`, March announced and February claimed, addressed to `manda`.
  void Imprime(int hasta, char manda = 'A') {
    // The keys follow the order of the form's fields, and the empty returns pass over those left
    // as they are. A field added to or removed from the form shifts everything after it, here and
    // in the tests that type their own keys.
    puesto.Menu(1445).Escribe("1\r" + StrL(hasta) + "\r3/26\rS\r2/26\r\r\r\r\r\r" + manda).Tecla(CSave).Escribe("1");
  }

  Escuela escuela;
  // Must come after escuela, from which it is built. It also exists before the constructor's body
  // stores the data; tests that change the configuration build a second workstation after saving
  // it.
  Puesto puesto{escuela};
};

TEST_F(AvisosImpresos, BlankPaperNoticeWithAnnouncedAndOwedFees) {
  Imprime(1);
  // The part of the column headings that the announced and the owed sections have in common.
  const std::string columnas = "Niv/Leg. Apellido y Nombre              Cuota F.Vencto.      Importe";
  const std::string ana = Junta({"  2   15 ", Izq("ALVAREZ ANA", 31)});
  const std::string beto = Junta({"  1    7 ", Izq("ALVAREZ BETO", 31)});
  // Ana comes first because levels go downwards, 2 before 1. Her 10000 less 500 makes 9500; with
  // Beto's 10000 the family's March is 19500, shown only on its last line, and his 6000 of
  // February brings the grand total to 25500. The zero bytes are added as strings of one character
  // because a literal would end at them.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAreArray(std::vector<std::string>{
          Junta({"\x1b"
                 "B\x03\x09\x44",
                 std::string(1, '\0'), "\x1bP\x12\v\x1bx\x01", " COLEGIO DE PRUEBA"}),
          Blancos(10) + "\x1bx" + std::string(1, '\0'),
          "\v" + Blancos(12) + "ALVAREZ ANA  (1)\n",
          "PRIMARIO  Leg.Nro.:   15  201 A GRADO 201 DOCENTE 201\n",
          "\n",
          "Abonar en secretaria.",
          " ",
          "Gracias.",
          "",
          Guiones(80, '_') + "\n",
          kSi + "AVISO DE VENCIMIENTO CUOTA(S)3/26.",
          kRaya,
          columnas + Blancos(11) + "Beca Pago en Térm. Tot.Cuota  Tot.x Alumno  Tot. x Flia.",
          kRaya,
          Junta({ana, " 3/26 20/03/26 ", Monto("10.000,00"), Blancos(13), Monto("500,00"), Monto("9.500,00"),
                 Monto("9.500,00", 14)}),
          Junta({beto, " 3/26 20/03/26 ", Monto("10.000,00"), Blancos(26), Monto("10.000,00"), Monto("10.000,00", 14),
                 Monto("19.500,00", 14)}),
          kIgual,
          "",
          "\n",
          kSi + "DEUDA ANTERIOR (ACTUALIZADA AL 20/03/26).",
          kRaya,
          columnas + "  Actualizac.  Rcgo.x Mora    Tot.Cuota  Tot.x Alumno  Tot. x Flia.",
          kRaya,
          Junta({beto, " 2/26 10/02/26 ", Monto("6.000,00"), Monto("0,00"), Monto("0,00"), Monto("6.000,00"),
                 Monto("6.000,00", 14), Monto("6.000,00", 14)}),
          kIgual,
          Junta({" \x0e", Blancos(35), "T O T A L   . . $ ", Monto("25.500,00", 14), "\x14\v\x1bM\x0f",
                 "Este resumen ha sido emitido el día 16/03/26, si Usted hubiese efectuado algún pago en dicha fecha o "
                 "posteriormente, rogamos no tener en cuenta este reclamo.\x1bP\x12\f"})}));
}

// Carla's family has no record and Dario's father and mother no address: both are listed as errors at the end.
TEST_F(AvisosImpresos, NoticeToTheFamilyListsThoseThatCannotBeAddressed) {
  // Gives families 2 and 3 something to announce; without a debt they would have no notice to
  // address.
  for (const DocTipo alumno : {kCarla, kDario}) escuela.Debita(alumno, kMarzo, 10000);
  ASSERT_TRUE(Flia.Borra(Flia.Busca(2).value()));
  RFliaTipo diaz = Flia.Busca(3).value();
  // Both parents are cleared, street and number alike, so that neither address can serve in place
  // of the other.
  diaz.Padre.Dir_Calle = diaz.Madre.Dir_Calle = diaz.Padre.Dir_Nro = diaz.Madre.Dir_Nro = "";
  ASSERT_TRUE(Flia.Guarda(diaz));
  Imprime(3, 'F');
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, testing::Contains("\v" + kDc2 + Blancos(20) + "ALVAREZ JUAN"));
  // A notice that cannot be addressed is still printed, headed by the family's number instead of a
  // name.
  EXPECT_THAT(lineas, testing::Contains("\v" + Blancos(20) + "FAMILIA NRO     2\n\n\n"));
  EXPECT_THAT(lineas, testing::Contains("\v" + kDc2 + Blancos(20) + "FAMILIA NRO     3\n\n\n"));
  // The list of errors takes the last six lines. Sizes are unsigned, so on a shorter print the
  // subtraction below would wrap round to a huge index.
  ASSERT_GE(lineas.size(), 6u);
  // Only the end is compared, since the form feed and the heading follow on the closing text of
  // the last notice.
  EXPECT_THAT(lineas[lineas.size() - 6], testing::EndsWith("\fLISTADO DE ERRORES"));
  EXPECT_THAT(std::vector(lineas.end() - 5, lineas.end()),
              testing::ElementsAre("==================", "", "FAMILIA NRO 2 SIN FICHA EN ARCHIVO !!!",
                                   "FAMILIA NRO 3 SIN DATOS COMPLETOS !!!", "\f"));
}

// The parent who gets the mail is written to at his own town: the father of family 1 lives in the school's; family 2
// writes to the mother, who lives elsewhere; the father of family 3 has no postal code.
TEST_F(AvisosImpresos, NoticeToTheFamilyGoesToTheParentsOwnTown) {
  for (const DocTipo alumno : {kCarla, kDario}) escuela.Debita(alumno, kMarzo, 10000);
  // Busca hands back a record to alter, and nothing is stored until Guarda. ASSERT_TRUE needs a
  // function that returns void, as this lambda does, and a failure leaves the lambda, not the
  // test.
  const auto cambia = [](int numero, auto cambio) {
    RFliaTipo familia = Flia.Busca(numero).value();
    cambio(familia);
    ASSERT_TRUE(Flia.Guarda(familia));
  };
  cambia(1, [](RFliaTipo& f) {
    f.Padre.CPostal = 9517;
    f.Padre.Localidad = "PUERTO ALMENA";
    f.Padre.Pcia = "BUENOS AIRES";
  });
  cambia(2, [](RFliaTipo& f) {
    // Makes the mother the addressee, so the name as well as the town must be hers.
    f.Correspondencia = 'M';
    f.Madre.CPostal = 1426;
    f.Madre.Localidad = "CIUDAD AUTONOMA";
    f.Madre.Pcia = "CAPITAL FEDERAL";
  });
  cambia(3, [](RFliaTipo& f) {
    // Without a code the town is printed alone, with no empty brackets or zero before it. The
    // province is not touched here, so the one already on the record is expected.
    f.Padre.CPostal = 0;
    f.Padre.Localidad = "LAS FLORES";
  });
  Imprime(3, 'F');
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Gives the three address lines under a name. It needs the name's line and three more, hence the
  // 4; if they are not there it returns an empty list, and the comparison fails instead of reading
  // past the end.
  const auto sobre = [&](const std::string& nombre) {
    const auto linea = std::ranges::find(lineas, "\v" + kDc2 + Blancos(20) + nombre);
    return linea == lineas.end() || lineas.end() - linea < 4 ? std::vector<std::string>{}
                                                             : std::vector(linea + 1, linea + 4);
  };
  const std::string margen = Blancos(20);
  EXPECT_THAT(sobre("ALVAREZ JUAN"),
              ElementsAreArray({margen + "MITRE 1", margen + "(9517) PUERTO ALMENA", margen + "BUENOS AIRES"}));
  EXPECT_THAT(sobre("CASTRO MARIA"),
              ElementsAreArray({margen + "MITRE 2", margen + "(1426) CIUDAD AUTONOMA", margen + "CAPITAL FEDERAL"}));
  EXPECT_THAT(sobre("DIAZ JUAN"), ElementsAreArray({margen + "MITRE 3", margen + "LAS FLORES", margen + "NEUQUEN"}));
}

// Both students left; the heading names the first, with whom to call, and marks him only once the date has come.
TEST_F(AvisosImpresos, AStudentWhoLeftIsMarkedFromHisLeavingDate) {
  // The marks are counted in the centring, as the printer's codes always are.
  for (const auto& [egreso, marca, margen] : {std::tuple{20260301,
                                                         "\x1b"
                                                         "E  (NO CONCURRE)\x1b"
                                                         "F",
                                                         2},
                                              {20260320, "", 12}}) {
    // Both must have left: with one still attending, the heading would not be that of a family
    // without students. The notices are dated 16 March, so 1 March has come and 20 March has not.
    for (const DocTipo alumno : {kAna, kBeto}) escuela.Cambia(alumno, [&](TAlumno& a) { a.FEgreso = egreso; });
    Imprime(1);
    const std::vector<std::string> lineas = puesto.LineasImpresas();
    ASSERT_GE(lineas.size(), 6u) << egreso;
    // The name is centred in 40 columns. "ALVAREZ ANA  (1)" takes 16, so the margin is (40 - 16) /
    // 2 = 12; the mark adds 19 characters, counting the four of its printer codes, and (40 - 35) /
    // 2 leaves 2.
    EXPECT_EQ(lineas[2], "\v" + Blancos(margen) + "ALVAREZ ANA  (1)" + marca + "\n");
    // Whom to call stands where level and class would be for a student who attends. It appears for
    // both dates, so it does not depend on the mark.
    EXPECT_EQ(lineas[3], kSi + " Padre : ALVAREZ JUAN, Te: - . Madre : ALVAREZ MARIA + Te: - ." + kDc2);
    EXPECT_EQ(lineas[4], "\n");
    EXPECT_EQ(lineas[5], "\n");
  }
}

// Two who left without level or number are still two students, each with his own total.
TEST_F(AvisosImpresos, StudentsWithoutLevelOrNumberAreToldApart) {
  for (const DocTipo alumno : {kAna, kBeto})
    escuela.Cambia(alumno, [](TAlumno& a) {
      // Clears level, number and grade, and with them the code that earned Ana her discount: she
      // is now announced the full 10000. With both students at level 0 and number 0, only
      // something else can tell them apart.
      a.Info(Ciclo_Actual) = {};
      a.FEgreso = 20260301;
    });
  Imprime(1);
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // A total of 10000 on Ana's own line shows that her entries were closed before Beto's began;
  // taken for one student, they would have a single total of 20000 on his line.
  EXPECT_THAT(lineas,
              testing::Contains(Junta({"  0    0 ", Izq("ALVAREZ ANA", 31), " 3/26 20/03/26 ", Monto("10.000,00"),
                                       Blancos(26), Monto("10.000,00"), Monto("10.000,00", 14)})));
  EXPECT_THAT(lineas, testing::Contains(testing::StartsWith(Junta({"  0    0 ", Izq("ALVAREZ BETO", 31), " 3/26"}))));
}

// Ana and Beto are announced seven fees of 1000 each: 14 entries, so two forms; each totals only its own entries.
TEST_F(AvisosImpresos, PrePrintedFormsOfThirteenEntries) {
  for (const DocTipo alumno : {kAna, kBeto})
    for (int cuota = 4; cuota <= 10; ++cuota) escuela.Debita(alumno, Cuota(cuota, 2026), 1000);
  // Saved before the workstation below is built, so that it starts with this layout.
  RConfig.TipoAviso = kAvisoPreimpreso;
  GrabaConfig(RConfig);
  Puesto preimpreso(escuela);
  // A range of fees from April to October, which leaves out the March debts of the fixture. No
  // claim of earlier debt is asked for, so Beto's February stays out too.
  preimpreso.Menu(1445).Escribe("1\r1\r4/26..10/26\r").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = preimpreso.LineasImpresas();
  // The totals line of the form's body, in double width from \x0e to \x14. The middle amount and
  // the last are equal because nothing is added to these fees.
  const auto cuerpo = [](std::string_view total) {
    return Junta({"\v\x0e", Blancos(5), Monto("0,00", 12), Blancos(11), Monto(total, 12), Blancos(11), Monto(total, 12),
                  "\x14"});
  };
  const auto talon = [](std::string_view total) {
    return Junta({"\v\x0e", Monto("0,00"), Blancos(3), Monto(total), Blancos(3), Monto(total), Blancos(5), Monto(total),
                  "\x14"});
  };
  // The first form holds Ana's seven entries and six of Beto's, 13 x 1000 = 13000; the second
  // holds the one left over, 1000, and does not carry the first one's sum forward.
  for (const std::string& esperada : {"\v" + Blancos(70) + "(1/2)", "\v" + Blancos(70) + "(2/2)", cuerpo("13.000,00"),
                                      talon("13.000,00"), cuerpo("1.000,00"), talon("1.000,00")})
    EXPECT_THAT(lineas, testing::Contains(esperada));
  // Beto's last fee is the second form's only entry, on its first stub line beside the bank's.
  EXPECT_THAT(lineas, testing::Contains(Junta({"  1    7 ", Izq("ALVAREZ BETO", 31), "10/26", Monto("1.000,00"),
                                               Blancos(24), Monto("1.000,00"), Blancos(5)})));
}

// Ana's February, owed in full, is put off to 1 April by a promise: both layouts then end on the postponed fees.
void PospuestaDeAna(Escuela& escuela) {
  escuela.Debita(kAna, kFebrero, 10000);
  // The promise names family, student and fee, and must match the debit above to move it out of
  // the owed section. Its date is printed where the due date would be.
  Prome.Graba({.NFlia = 1, .Doc = kAna, .Cuota = kFebrero, .Fecha = 20260401});
}

// The grand total stands before the postponed fees, which have no totals of their own.
TEST_F(AvisosImpresos, BlankPaperNoticeEndingOnPostponedFees) {
  // Has to be stored before printing; Ana's February then appears among the postponed fees and not
  // among those owed.
  PospuestaDeAna(escuela);
  Imprime(1);
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  const std::string ana = Junta({"  2   15 ", Izq("ALVAREZ ANA", 31)});
  const std::string beto = Junta({"  1    7 ", Izq("ALVAREZ BETO", 31)});
  // Guards the end() - 11 below, which would start before the first line of a shorter print.
  ASSERT_GE(lineas.size(), 11u);
  // The total is still 9500 + 10000 + 6000 = 25500: the 10000 put off is listed after it but not
  // added, or it would be 35500.
  EXPECT_THAT(
      std::vector(lineas.end() - 11, lineas.end()),
      ElementsAreArray(std::vector<std::string>{
          Junta({beto, " 2/26 10/02/26 ", Monto("6.000,00"), Monto("0,00"), Monto("0,00"), Monto("6.000,00"),
                 Monto("6.000,00", 14), Monto("6.000,00", 14)}),
          kIgual,
          Junta({" \x0e", Blancos(35), "T O T A L   . . $ ", Monto("25.500,00", 14), "\x14"}),
          "\n",
          kSi + "CUOTAS CON PEDIDO DE POSPOSICION",
          kRaya,
          "Niv/Leg. Apellido y Nombre              Cuota F.Pospta.                          "
          "            Importe Original                          ",
          kRaya,
          Junta({ana, " 2/26 01/04/26 ", Blancos(39), Monto("10.000,00")}),
          kIgual,
          Junta({kDc2, "\x1bM",
                 "El Importe de las cuotas con pedido de posposición será actualizado al momento del pago.", "\x1bP",
                 kSi, "\v\x1bM", kSi,
                 "Este resumen ha sido emitido el día 16/03/26, si Usted hubiese efectuado algún pago en dicha fecha o "
                 "posteriormente, rogamos no tener en cuenta este reclamo.\x1bP\x12\f"}),
      }));
}

// Announced, owed and postponed fees on one form: each kind under its own heading in the body and on the stub, the
// discount for paying on time in the totals though not shown, and no totals below a postponed section.
TEST_F(AvisosImpresos, PrePrintedFormMixingKinds) {
  PospuestaDeAna(escuela);
  RConfig.TipoAviso = kAvisoPreimpreso;
  GrabaConfig(RConfig);
  // The two bank lines are printed on the stub, beside its first and second entries.
  RMaster.Banco_1 = "BANCO NACION";
  RMaster.Banco_2 = "CTA 123";
  GrabaMaster(RMaster);
  Puesto preimpreso(escuela);
  preimpreso.Menu(1445).Escribe("1\r1\r3/26\rS\r2/26\r").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = preimpreso.LineasImpresas();
  // Finds the heading of the form's body, so that the address part above it is left out of the
  // comparison.
  const auto cuerpo =
      std::ranges::find_if(lineas, [](const std::string& l) { return l.starts_with("\v\x0fNiv/Leg."); });
  ASSERT_NE(cuerpo, lineas.end());
  const std::string ana = Junta({"  2   15 ", Izq("ALVAREZ ANA", 31)});
  const std::string beto = Junta({"  1    7 ", Izq("ALVAREZ BETO", 31)});
  // Set in the middle of a rule whose width depends on the part: 46 + 44 + 46 = 136 columns in the
  // body and 26 + 44 + 26 = 96 on the stub.
  const std::string titulo = "[ DEUDA ANTERIOR (ACTUALIZADA AL 20/03/26) ]";  // 44 columns
  const std::string columnasPospuestas =
      "Niv/Leg. Apellido y Nombre              Cuota F.Pospta.      Importe             "
      "                 Tot.Cuota  Tot.x Alumno  Tot. x Flia.";
  // Ana's March shows 10000 and then 9500 with the columns between them blank, as this layout has
  // none for the discount. The stub repeats the same entries without dates or running totals.
  std::vector<std::string> esperadas = {
      "\v" + kSi + "Niv/Leg. Apellido y Nombre              Cuota F.Vencto.      Importe  Actualizac." +
          "  Rcgo.x Mora    Tot.Cuota  Tot.x Alumno  Tot. x Flia.",
      kRaya,
      Junta({ana, " 3/26 20/03/26 ", Monto("10.000,00"), Blancos(26), Monto("9.500,00"), Monto("9.500,00", 14)}),
      Junta({beto, " 3/26 20/03/26 ", Monto("10.000,00"), Blancos(26), Monto("10.000,00"), Monto("10.000,00", 14),
             Monto("19.500,00", 14)}),
      Guiones(46) + titulo + Guiones(46),
      Junta({beto, " 2/26 10/02/26 ", Monto("6.000,00"), Blancos(26), Monto("6.000,00"), Monto("6.000,00", 14),
             Monto("6.000,00", 14)}),
      kSi + "CUOTAS POSPUESTAS",
      kRaya,
      columnasPospuestas,
      kRaya,
      Junta({ana, " 2/26 01/04/26 ", Monto("10.000,00"), Blancos(26), Monto("10.000,00"), Monto("10.000,00", 14),
             Monto("10.000,00", 14)}),
      "\v\x1bM" + kSi +
          "Este resumen ha sido emitido el día 16/03/26, si Usted hubiese efectuado algún pago en dicha fecha o "
          "posteriormente, rogamos no tenerlo en cuenta.\x1bP" +
          kDc2,
      // The stub.
      "\v" + kSi + "Niv/Leg. Apellido y Nombre              Cuota      Importe  Actualizac. Rcgo.x Mora   Tot.Cuota",
      Guiones(56),
      Junta({ana, " 3/26", Monto("10.000,00"), Blancos(24), Monto("9.500,00"), Blancos(5), "BANCO NACION"}),
      Junta({beto, " 3/26", Monto("10.000,00"), Blancos(24), Monto("10.000,00"), Blancos(5), "CTA 123"}),
      Guiones(26) + titulo + Guiones(26),
      Junta({beto, " 2/26", Monto("6.000,00"), Blancos(24), Monto("6.000,00")}),
      kSi + "CUOTAS POSPUESTAS",
      kRaya,
      columnasPospuestas,
      kRaya,
      Junta({ana, " 2/26", Monto("10.000,00"), Blancos(24), Monto("10.000,00")}),
      Blancos(95 + 5 + 3) + "ALVAREZ ANA",
      Blancos(95 + 5 + 5) + "Flia: 1",
  };
  // The stub has thirteen lines, and section headings are not counted among them. Entries take 1
  // to 4, the name 5 and the family's number 6; 7 to 11 are only padded to the stub's 95 columns,
  // 12 carries the date and 13 is blank again.
  for (int linea = 7; linea <= 11; ++linea) esperadas.push_back(Blancos(95));
  esperadas.push_back(Blancos(95 + 17) + "\x0e" + "20/03/26\x14");
  esperadas.push_back(Blancos(95));
  esperadas.push_back("\f");
  // Compares everything from the body's heading to the final form feed, so a line too many fails
  // as well as a wrong one.
  EXPECT_THAT(std::vector(cuerpo, lineas.end()), ElementsAreArray(esperadas));
}

// Abandoning the printing at Dario, the third family's first student, prints nothing for his family: neither its
// notice nor the error that its missing record would add.
TEST_F(AvisosImpresos, AbandonedPrintingEndsTheWalk) {
  escuela.Debita(kDario, kMarzo, 10000);
  // Without its record, family 3 would add a line to the list of errors if the walk went on to it.
  ASSERT_TRUE(Flia.Borra(Flia.Busca(3).value()));
  // The keys are typed here instead of through Imprime because the interruption must be set before
  // the last answer starts the printing. No earlier debt is claimed.
  puesto.Menu(1445).Escribe("1\r3\r3/26\r\r\r\r\r\r\r\rF").Tecla(CSave).Interrumpe(CParada, 3).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), testing::HasSubstr("Impresora Parada"));
  // Answers the message of the stopped printer, which ends the job.
  puesto.Tecla(CSave);
  const std::string impreso = puesto.Impreso();
  // What was printed before the stop is kept: the notice of the first family is there.
  EXPECT_THAT(impreso, testing::HasSubstr("ALVAREZ JUAN"));
  // These words would head the notice of a family without a record and also begin its error line,
  // so their absence rules out both.
  EXPECT_THAT(impreso, testing::Not(testing::HasSubstr("FAMILIA NRO")));
  EXPECT_THAT(impreso, testing::Not(testing::HasSubstr("LISTADO DE ERRORES")));
}

// The family screen leaves the box blank when unticked: its students get no notice. A lower-case mark still counts.
TEST_F(AvisosImpresos, OnlyFamiliesTickedForClaimsGetANotice) {
  // Gives family 3 something to announce, so that its notice depends on its mark alone.
  escuela.Debita(kDario, kMarzo, 10000);
  Puesto ficha(escuela);
  ficha.Menu(131).Escribe("1\r").Tecla(CPgDn, 3).Escribe(" ").Tecla(CSave);
  // Checks that the screen really stored a blank; otherwise the absence of a notice below would
  // prove nothing about that value.
  ASSERT_EQ(Flia.Busca(1)->Reclamo, ' ');
  RFliaTipo diaz = Flia.Busca(3).value();
  diaz.Reclamo = 's';
  ASSERT_TRUE(Flia.Guarda(diaz));
  Imprime(3);
  const std::string impreso = puesto.Impreso();
  // Ana and Beto both have debts in March, so only the missing mark can keep their family out.
  EXPECT_THAT(impreso, testing::Not(testing::HasSubstr("ALVAREZ")));
  EXPECT_THAT(impreso, testing::HasSubstr("DIAZ DARIO  (3)"));
}

// Entries alike keep the order in which they were collected.
TEST(OrdenDeAvisos, ByKindThenLevelDownwardsThenGradeThenFee) {
  // The legajo plays no part in the order expected; it only identifies each entry in the result.
  const auto item = [](int codigo, int nivel, int grado, int cuota, int legajo) {
    return ItemDeAviso{.Codigo = codigo, .Niv = nivel, .Leg = legajo, .Grd = grado, .Cuota = Cuota(cuota, 2026)};
  };
  std::vector<ItemDeAviso> items = {item(1, 2, 201, 2, 1), item(0, 1, 101, 3, 2), item(0, 2, 202, 3, 3),
                                    item(0, 2, 201, 4, 4), item(0, 2, 201, 3, 5), item(2, 3, 301, 1, 6),
                                    item(0, 2, 201, 3, 7)};
  OrdenaItem(items);
  std::vector<int> legajos;
  for (const ItemDeAviso& i : items) legajos.push_back(i.Leg);
  // Kind 0 comes first, and in it level 2 before level 1. Within level 2, grade 201 precedes 202,
  // and its March entries, 5 and 7, precede April's 4; those two are alike and stay as they were
  // given. Entry 6 has the highest level but comes last, because its kind is 2.
  EXPECT_THAT(legajos, testing::ElementsAre(5, 7, 4, 3, 2, 1, 6));
}

}  // namespace
}  // namespace tizaro
