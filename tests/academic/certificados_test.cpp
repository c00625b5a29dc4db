/*
 * Prints the two transcript sheets, secondary with option 234 and polimodal with 235, and compares
 * the paper. A sheet is made by choosing a student, taking the texts from a defaults file or the
 * keyboard, and starting the job with CSave and a 1. The job waits after the front until the user
 * answers s, so a test must send that answer before it looks for anything on the back.
 * LineasImpresas gives the printout as lines, with printer codes and carriage returns left in.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/academic/asignaturas.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A carriage return follows these dashes in the printout, so the line's own text is printed over
// them and looks struck through.
const std::string kRaya131(131, '-');

// Ana, born in La Plata, passed the first year in 2024 and has one subject of the second in 2025.
class Certificados : public testing::Test {
 protected:
  // The numbers behind the averages: 2024 gives 8, since the 14 is a letter mark and does not
  // count; 2025 gives 6.5; the general one is (8 + 6.5) / 2 = 7.25, the SIETE CON 25/100 expected
  // below.
  Certificados() {
    escuela.Puebla();
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Nacimiento = {20081204, "LA PLATA", "BUENOS AIRES", "ARGENTINA"}; });
    Anos.Graba({2024, 1, "PRIMERO", "PRIMERO", 20241215});
    Anos.Graba({2025, 2, "SEGUNDO", "SEGUNDO", 20251215});
    Asig.Graba({2024, 1, 1, "MATEMATICA"});
    Asig.Graba({2024, 1, 2, "LENGUA"});
    Asig.Graba({2025, 2, 2, "FISICA"});
    Anali.Graba({kAna, 2024, 1, 1, cdRegular, 20241201, 8, anSt_EsteColegio, ""});
    Anali.Graba({kAna, 2024, 1, 2, cdLibre, 20250301, 14, anSt_OtroColegio, "ESC N 5"});
    // No subject number 1 this school year: it still opens a block of its own.
    Anali.Graba({kAna, 2025, 2, 2, cdRegular, 20251201, 6.5, anSt_EsteColegio, ""});
  }

  Escuela escuela;
};

TEST_F(Certificados, TheSecondarySheetHasSixBlocksAndTurnsAfterTheThird) {
  Puesto puesto(escuela);
  puesto.Menu(234).Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("por RM 2265/79 con promedio general  SIETE CON 25/100."));
  puesto.Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("De vuelta la hoja y presione [S] para continuar"));
  // The front is on paper before the user is asked to turn it.
  EXPECT_THAT(puesto.Impreso(), HasSubstr("(1) Reservado p/uso de la D.I.E.G.E.P./D.E.M.T y A.\f"));
  puesto.Escribe("s");

  // Contains compares whole lines when given a plain string, so the underscores that fill each
  // field are checked too: the day 4 takes two columns, as 4_.
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains("Certifica que ALVAREZ ANA____________________________________________ nacida"));
  EXPECT_THAT(lineas, Contains("en LA PLATA_______ Pcia. BUENOS AIRES___ el día 4_ de DICIEMBRE del año 2008"));
  EXPECT_THAT(lineas, Contains("D.N.I. Nº 45.000.015__ D.M. --- aprobó las materias que, con sus respectivas"));
  // The literal is cut after \x1b because A is a hex digit and would be read as part of the
  // escape.
  const std::string serie = std::string(
                                "\x1b"
                                "A\x12")
                                .append(105, ' ')
                                .append("Serie ...: __________");
  EXPECT_THAT(lineas, Contains(serie));

  // LENGUA prints the month and year it was passed, MARZO 2025, not its school year. FISICA alone
  // makes up the average of its block, 6,50. A block without marks still has its year's name down
  // the side, but its foot shows no average.
  const std::string kLineas[] = {
      "_REGULAR_________│_DICIEM._│   2024  │      MATEMATICA_______________│_ 8,00_____│_OCHO 00_______│"
      "__En_este_Establecimiento________",
      "_LIBRE___________│_MARZO___│   2025  │      LENGUA___________________│____MB_____│_MUY BUENO_____│"
      "__No_es_de_Promoción_____________",
      kRaya131 +
          "\r_________________│_________│___19....│ P    _________________________│___________│"
          "_______________│_________________________________",
      kRaya131 +
          "\r_________________│_________│___19....│ Ñ    _________________________│___________│"
          "_______________│_________________________________",  // of "TERCER AÑO", an empty block
      "_REGULAR_________│_DICIEM._│   2025  │      FISICA___________________│_ 6,50_____│_SEIS 50_______│"
      "__En_este_Establecimiento________",
      "                 │         │         │      CURSO COMPLETO...........│           │  PROMEDIO:    │   6,50 "
      "(SEIS CON 50/100)\x1bJ\x12\r_________________│_________│_________│_______________________________│"
      "___________│_______________│_________________________________",
      "                 │         │         │      CURSO ...................│           │  PROMEDIO:    │      "
      "       ",
      "\x12\x1bx\x01\x1b"
      "2\x1bJ\x12OBSERVACIONES: Ha obtenido el título de BACHILLER CONTABLE. Plan aprobado___",
      "enmiendas, en Puerto Almena, Pcia. de Buenos Aires a los DIECISEIS_________",
      "días del mes de MARZO_______ del año DOS MIL VEINTISEIS para________________",
  };
  for (const std::string& linea : kLineas) EXPECT_THAT(lineas, Contains(linea));
  // Six blocks of twenty lines: two with their subjects, four struck through; the third and the sixth end a side.
  EXPECT_THAT(lineas, Contains(testing::StartsWith(kRaya131 + "\r")).Times(120 - 3));
  // Two of the six blocks close as complete, which leaves four with the dots.
  EXPECT_THAT(lineas, Contains(HasSubstr("CURSO ...................")).Times(4));
  EXPECT_THAT(lineas, Contains(testing::StartsWith("─────────────────┴")).Times(2));
  EXPECT_TRUE(
      puesto.Impreso().ends_with("auténticas\x12\x1b"
                                 "2\f"));
}

TEST_F(Certificados, RefusingToTurnTheSheetEndsTheJob) {
  Puesto puesto(escuela);
  puesto.Menu(234).Escribe("2-45000015\r").Tecla(CSave).Escribe("1n");
  // The printout ends with the front's form feed, so nothing of the back was sent after the n.
  EXPECT_TRUE(puesto.Impreso().ends_with("(1) Reservado p/uso de la D.I.E.G.E.P./D.E.M.T y A.\f"));
}

TEST_F(Certificados, AStudentWithoutMarksIsTold) {
  Puesto puesto(escuela);
  puesto.Menu(234).Escribe("2-48000007\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("no tiene información de calificaciones."));
  puesto.Tecla(CEsc).Tecla(CEsc);
  // The message comes before any printing, so there is no job at all.
  EXPECT_TRUE(puesto.Trabajos().empty());
}

TEST_F(Certificados, TheSchoolsDefaultsFileFillsTheTexts) {
  // @P stands for the general average in words, and @S in the title for the ending of egresada and
  // titulada.
  escuela.Escribe("SECU/ANALITIC.TXT",
                  "ESCUELA MONTE\r\nPUERTO ALMENA\r\negresad@S y titulad@S\r\nCON HONORES\r\nPromedio: @P\r\n\r\n"
                  "@S sigue\r\n");
  Puesto puesto(escuela);
  puesto.Menu(234).Escribe("2-45000015\r").Tecla(CSave).Escribe("1s");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains("\x12\x1bx\x01"
                               "ESCUELA MONTE"));
  EXPECT_THAT(lineas, Contains("notas, abajo se expresan: egresada y titulada_______________________________"));
  EXPECT_THAT(lineas, Contains("CON HONORES_________________________________________________________________"));
  EXPECT_THAT(
      lineas,
      Contains(testing::EndsWith("OBSERVACIONES: Promedio:  SIETE CON 25/100__________________________________")));
  // Only the title says whether the student is a girl.
  EXPECT_THAT(lineas, Contains("\x1b"
                               "A\x12@S sigue____________________________________________________________________"));
}

TEST_F(Certificados, ThePolimodalSheetNamesTheStudentInItsObservations) {
  // A ruling's text stands above its line, and leaves its year without an average.
  Asig.Graba({2025, 2, 3, "QUIMICA"});
  // This ruling also hides FISICA's 6.5: the second year ends as complete, but with dashes for its
  // average.
  Anali.Graba({kAna, 2025, 2, 3, cdRegular, 20251201, 9, anSt_DictInterno, "RES. 12/25"});
  escuela.Escribe("SECU/ANA_POLI.TXT",
                  "ESCUELA MONTE ALBORADA\r\nPUERTO ALMENA\r\n@A egresad@S con @P\r\nDoc. @D de @N\r\n");
  // Owed, without date or mark, and of a subject not put in Asig: the line prints NO ACREDITA,
  // dashes, and a name of underscores only. It also makes the third year incomplete.
  Anali.Graba({kAna, 2026, 3, 1, cdAdeuda, 0, 0, anSt_EsteColegio, ""});
  Anos.Graba({2026, 3, "TERCERO", "TERCER AÑO"_cp, 20261215});
  Puesto puesto(escuela);
  puesto.Menu(235).Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("nacida"));
  puesto.Tecla(CSave).Escribe("1s");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  EXPECT_THAT(lineas, Contains("en LA PLATA_______ Pcia. BUENOS AIRES__ el día 4_ de DICIEMBRE. del año 2008"));
  EXPECT_THAT(lineas, Contains("_NO ACREDITA_____│_-------_│___----__│_______________________________│NO ACREDITA│"
                               "_-----------___│__En_este_Establecimiento________"));
  EXPECT_THAT(lineas, Contains("             TERCER AÑO              │      CURSO INCOMPLETO.........│           │  "
                               "PROMEDIO:    │  -----------"));
  // After 70 blanks and the ruling's text, a \r goes back to the margin for the subject's line, so
  // both are one entry of LineasImpresas. The stored 9 is not printed: the mark columns stay
  // blank.
  const std::string dictamen = std::string(70, ' ').append(
      "RES. 12/25\r_REGULAR_________│_DICIEM._│   2025  │_QUIMICA_______________________│___________│_______________│"
      "_________________________________");
  EXPECT_THAT(lineas, Contains(dictamen));
  EXPECT_THAT(lineas,
              Contains(testing::StartsWith("               SEGUNDO               │      CURSO COMPLETO...........│"
                                           "           │  PROMEDIO:    │  -----------\x1bJ\x12\r")));
  // An owed subject leaves no general average.
  EXPECT_THAT(lineas, Contains(" PROMEDIO GENERAL: "));
  // The average in words of 0 is only its cents.
  EXPECT_THAT(lineas, Contains(testing::EndsWith("\x1bJ\x12OBSERVACIONES: La alumna egresada con  CON 00/100"
                                                 "___________________________")));
  // @D gives the document's type and number, @N the name. The text has 34 characters, and 42
  // underscores fill it to 76.
  EXPECT_THAT(lineas, Contains("Doc. DNI 45.000.015 de ALVAREZ ANA" + std::string(42, '_')));
  // Three blocks of 18 lines are 54; the five stored subjects take one line each without the
  // strike, so 49 remain.
  EXPECT_THAT(lineas, Contains(testing::StartsWith(kRaya131 + "\r")).Times(3 * 18 - 5));
}

// The four registration fields are typed once each, and the next Enter goes on to the school's first line.
TEST_F(Certificados, TheRegistrationIsTypedOnceBeforeTheSchoolsLines) {
  // Both options get the same keys. The expected texts are only the ends of their lines, as the
  // serial number has 105 blanks before it on the secondary sheet. That case looks at the first
  // and last field, the polimodal one at all four.
  const struct {
    int comando;
    std::array<const char*, 3> lineas;
  } kCasos[] = {
      {234,
       {"Serie ...: S1________", "L.M.Folio: F4________",
        "\x12\x1bx\x01"
        "ESCUELA UNO"}},
      {235,
       {"Serie:S1______RE: R2______", "LM: L3________F°: F4______",
        "\x12\x1bx\x01"
        "ESCUELA UNO"}},
  };
  for (const auto& caso : kCasos) {
    Puesto puesto(escuela);
    puesto.Menu(caso.comando).Escribe("2-45000015\r").Escribe("S1\rR2\rL3\rF4\rESCUELA UNO\r");
    puesto.Tecla(CSave).Escribe("1s");
    for (const char* linea : caso.lineas)
      EXPECT_THAT(puesto.LineasImpresas(), Contains(testing::EndsWith(linea))) << caso.comando;
  }
}

}  // namespace
}  // namespace tizaro
