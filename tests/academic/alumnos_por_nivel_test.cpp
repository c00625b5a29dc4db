/*
 * Checks the printed lists of students by grade and by level. The fixture fills a school from
 * which only Dario has left; each test adjusts students or adds vaccines, requirements and notes,
 * then opens a Puesto, answers the parameters of menu 1233 or 1234 and compares the printed lines.
 * The constants hold the printer codes and the title that the expected pages share.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"
#include "util/memo.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kRaya(80, '-');
// Stops before the sheet number, so that each expectation can add its own.
const std::string kTitulo = "LISTADO DE ALUMNOS  --  COLEGIO DE PRUEBA               16/03/26 - Hoja Nro.: ";
// Condensed off, a page of 12 inches, 10 characters per inch.
const std::string kHoja = std::string(
    "\x12\x1b"
    "C\0\x0c\x1bP",
    7);
// The codes contain a zero byte, so the length 7 is given; without it the string would end at that
// byte. The literal is split before "C" because C is a hexadecimal digit and would be read as part
// of "\x1b".
const std::string kFin = std::string(
    "\x1bP\f\x1b"
    "C\0\x0c",
    7);

class AlumnosPorNivel : public testing::Test {
 protected:
  AlumnosPorNivel() {
    escuela.Puebla();
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260301; });
  }

  Escuela escuela;
};

TEST_F(AlumnosPorNivel, OneGradeShowsItsTeacherUnderTheTitle) {
  Puesto puesto(escuela);
  puesto.Menu(1234).Escribe("201\r").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(kHoja + kTitulo + "1", kRaya, "Sala/Grado/Año : 201 A - GRADO 201 Docente : DOCENTE 201",
                          kRaya, "Leg. Apellido y Nombre               Documento           Observaciones", kRaya,
                          "  15 ALVAREZ ANA                      45000015     ........................", kFin));
  EXPECT_FALSE(puesto.EnElMenu());  // back at the parameters for another list
}

TEST_F(AlumnosPorNivel, TheFamilyBlockFollowsTheLastOfAFamilyWhoIsPrinted) {
  // A leaving date of 0 makes Dario a current student again, which gives the print a third family.
  escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 0; });
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.FEgreso = 20260301; });  // Ana's brother, last of family 1
  Puesto puesto(escuela);
  // The two codes are the ends of a range, not a list: the heading is expected to name 101, 201
  // and 301, the grades found between them.
  puesto.Menu(1234).Escribe("101\r305\r").Teclas({CRight, CNext}).Escribe("\r" + std::string(12, '\r') + " \r ");
  puesto.Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Must stop the test on a short print, since begin() + 11 would otherwise run past the end.
  ASSERT_GE(lineas.size(), 11);
  EXPECT_THAT(std::vector(lineas.begin(), lineas.begin() + 11),
              ElementsAre(kHoja + kTitulo + "1", kRaya, "Sala/Grado/Año : 101 A, 201 A, 301 A\x12", kRaya,
                          "Leg. Apellido y Nombre               Documento           Observaciones", kRaya,
                          "  15 ALVAREZ ANA                      45000015     ........................", kRaya,
                          "Datos del Padre:", "", " Apellido y Nombre   : ALVAREZ JUAN"));
  // Each family ends its page: Carla's and Dario's follow on sheets 2 and 3.
  EXPECT_EQ(std::ranges::count(lineas, "\f" + kHoja + kTitulo + "2"), 1);
  EXPECT_EQ(std::ranges::count(lineas, "\f" + kHoja + kTitulo + "3"), 1);
  // One block for each family: Ana's, Carla's and Dario's.
  EXPECT_EQ(std::ranges::count(lineas, "Datos del Padre:"), 3);
  // Looks through the whole print, because the comparison above covers only its first 11 lines.
  for (const std::string& linea : lineas) EXPECT_THAT(linea, testing::Not(HasSubstr("BETO")));
}

TEST_F(AlumnosPorNivel, VaccinesAndRequirementsOfStudentsWithObservations) {
  Vacunas.Graba({1, "SARAMPION", 'X'});
  Vacunas.Graba({2, "POLIO", 'X'});
  // Ana has no record for this vaccine, yet it is not expected among the incomplete ones: unlike
  // the other two it is not marked 'X'.
  Vacunas.Graba({3, "GRIPE", ' '});
  AlumVac.Graba({.Doc = kAna, .Vacuna = 1, .Nivel = 2, .Dosis = {{20200105, 0, 0, 0, 0}}, .Completa = 'X'});
  // Doses 1 and 3 have dates and the vaccine is not complete, so POLIO is the one expected. Its
  // line shows the two dates side by side, with no gap for the empty dose.
  AlumVac.Graba({.Doc = kAna, .Vacuna = 2, .Nivel = 2, .Dosis = {{20200105, 0, 20200310, 0, 0}}, .Completa = ' '});
  Requeri.Graba({1, "FOTO", rqUnico, 0});
  Requeri.Graba({2, "APTO FISICO", rqAnual, 0});
  Requeri.Graba({3, "VACUNA ANTITETANICA", rqEdad, 10});
  // Both requirements were met in the previous school year. That still settles the rqUnico one,
  // but the rqAnual one is due again, so only "APTO FISICO" is expected.
  AlumReq.Graba({.Doc = kAna, .ReqNro = 1, .Ciclo = Ciclo_Actual - 1, .Completo = 'S', .Fecha = 20250301});
  AlumReq.Graba({.Doc = kAna, .ReqNro = 2, .Ciclo = Ciclo_Actual - 1, .Completo = 'S', .Fecha = 20250301});
  // Born on 10/03/2019, Ana is 7 on the date of the list, below the 10 given for requirement 3,
  // which therefore is not expected.
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.Nacimiento.Fecha = 20190310; });
  // Dario attends again, so that only his blank note can keep him off a list of students with
  // observations.
  escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 0; });
  const std::vector<std::string> nota = {"ALERGICA"};
  const std::vector<std::string> borrada = {""};
  GrabaObsAlumno(kAna, MemoDeLineas(nota));
  GrabaObsAlumno(kDario, MemoDeLineas(borrada));  // what the editor leaves when its text is erased

  Puesto puesto(escuela);
  puesto.Menu(1233).Escribe("2\r\r" + std::string(9, '\r') + " \r \r\r\r\r ").Tecla(CSave).Escribe("1");
  // ESC E and ESC F switch emphasised print on and off around each label, so the vaccine and the
  // requirement themselves come out in normal type.
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(kHoja + kTitulo + "1", kRaya, "                                Nivel : PRIMARIO", kRaya,
                          "Alumnos que tienen algun tipo de Observaciones.", kRaya,
                          "Leg. Apellido y Nombre               Documento           Observaciones", kRaya,
                          "  15 ALVAREZ ANA                      45000015     ........................",
                          "\x1b"
                          "E    Vacunas Incompletas : \x1b"
                          "FPOLIO           05/01/20 10/03/20 ",
                          "\x1b"
                          "E    Requerimientos incompletos : \x1b"
                          "FAPTO FISICO                   ",
                          kFin));
}

TEST_F(AlumnosPorNivel, TheDetailedSheetLeavesBlanksToFillInOnAPageOfItsOwn) {
  // Some fields are filled and the rest stay empty, so one sheet shows both forms: the city as
  // "ROSARIO" padded to 15 columns, the missing province as 15 underscores.
  escuela.Cambia(kCarla, [](TAlumno& carla) {
    carla.Nacimiento = {.Fecha = 20150505, .Ciudad = "ROSARIO", .Pais = "ARGENTINA"};
    carla.OSocial = "OSDE";
  });
  Puesto puesto(escuela);
  puesto.Menu(1233).Escribe("3\r" + std::string(9, '\r') + " ").Tecla(CSave).Escribe("1");
  // The number passed is the width of the field left to fill in by hand.
  const auto rayas = [](int ancho) { return std::string(ancho, '_'); };
  // The page length here is 6 inches instead of the 12 in kHoja, and kFin sets 12 again at the
  // end. The blanks after "OSDE" fill the line: 18 characters and 62 blanks make 80 columns.
  EXPECT_THAT(
      puesto.LineasImpresas(),
      ElementsAre(std::string("\x12\x1b"
                              "C\0\x06\x1bP",
                              7) +
                      kTitulo + "1",
                  kRaya, "Leg. Apellido y Nombre               Documento           Observaciones", kRaya,
                  "   3 CASTRO CARLA                     42000003     ........................", kRaya,
                  " Familia:     2        Nivel: 3        Sala/Grado/Año: 301 A           ", kRaya, "",
                  " Fecha de nacimiento ......... : 05/05/15", " Lugar de Nacimiento a) Ciudad : ROSARIO        ",
                  "                     b) Pcia.  : " + rayas(15), "                     c) Pais   : ARGENTINA      ",
                  "", " Colegio Anterior    a) Nombre    : " + rayas(20),
                  "                     b) Domicilio : " + rayas(20), "", " Obra Social: OSDE" + std::string(62, ' '),
                  " N. Afiliado: " + rayas(15), "", " Pediatra  : " + rayas(50),
                  " Domicilio : " + rayas(25) + " Tel.: " + rayas(20), " Urgencias : " + rayas(50), "",
                  " Enfermedades: " + rayas(50), " Otras Enf.  : " + rayas(50), "", " Bautizado en : " + rayas(25),
                  "    Localidad : " + rayas(25) + "      Fecha:   /  /  ", "    Padrino   : " + rayas(30),
                  "    Madrina   : " + rayas(30), kFin));
}

}  // namespace
}  // namespace tizaro
