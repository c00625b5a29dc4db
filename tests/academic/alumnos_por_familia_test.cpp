/*
 * Checks the printed list of students by family. The fixture fills a school and marks two students
 * as gone; each test then changes the stored data, opens a Puesto on that school, plays keys into
 * menu 133 and compares the lines that came out, printer codes included.
 */
#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The parentheses matter: braces would make a string of two characters, the one with code 80 and
// the dash.
const std::string kRaya(80, '-');
const std::string kPuntos = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ";

class AlumnosPorFamilia : public testing::Test {
 protected:
  AlumnosPorFamilia() {
    escuela.Puebla();
    // The leaving dates fall before 16/03/26, the date in the list's heading, so both students
    // count as gone.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.FEgreso = 20260301; });
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260301; });
  }

  Escuela escuela;
};

TEST_F(AlumnosPorFamilia, OnlyAttendingStudentsByTheNameOfWhoStandsForTheFamily) {
  // Zoe is enrolled before Yago but expected after him, so the order of entry cannot explain the
  // printed order.
  escuela.Inscribe({kDocDni, 40'000'001}, "ZAPATA ZOE", 0, 305, 11);
  escuela.Inscribe({kDocDni, 40'000'002}, "YANEZ YAGO", 0, 305, 10);
  Flia.Borra(Flia.Busca(0).value());  // students without a family
  Puesto puesto(escuela);
  puesto.Menu(133).Tecla(CSave).Escribe("1");
  // Ana left, so her brother stands for family 1; all of family 3 left. Each student without a family is listed once.
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x12\x1bMLISTADO DE ALUMNOS POR FAMILIA -- COLEGIO DE PRUEBA             -- 16/03/26 -- "
                          "Hoja Nro.: 1\x1bP",
                          kRaya, "Flia/Niv/Leg. Apellido y Nombre          Documento   Grado       Observaciones",
                          kRaya, "\x0f[   1] Padre : ALVAREZ JUAN, MITRE 1. Madre : ALVAREZ MARIA, MITRE 1.",
                          "\x12" + kPuntos, " 1    7 ALVAREZ BETO                    48000007 1 .............", kPuntos,
                          "\x0f[   2] Padre : CASTRO JUAN, MITRE 2. Madre : CASTRO MARIA, MITRE 2.", "\x12" + kPuntos,
                          " 3    3 CASTRO CARLA                    42000003 3 .............", kPuntos,
                          "\x0f[   0] SIN FICHA  !!!", "\x12" + kPuntos,
                          " 3   10 YANEZ YAGO                      40000002 3 .............",
                          " 3   11 ZAPATA ZOE                      40000001 3 .............", "\f"));
}

TEST_F(AlumnosPorFamilia, TheDetailedListSaysWhatIsMissingAndWrapsLongTexts) {
  RFliaTipo castro = Flia.Busca(2).value();
  // An emptied father must print as "Sin Datos", while the long address and workplace given to the
  // mother push her entry past one line.
  castro.Padre = {};
  castro.Madre.Dir_Calle = "AVDA GRAL BARTOLOME MITRE";
  castro.Madre.Te = "4455";
  castro.Madre.Doc = {kDocDni, 20'333'444};
  castro.Madre.Nacimiento.Fecha = 19800101;
  castro.Madre.DomicLaboral = "HOSPITAL REGIONAL DE SUR";
  castro.Alt1 = {.Nombre = "CASTRO ROSA", .Te = "4411", .Referencia = "ABUELA"};
  Flia.Refo(castro);

  Puesto puesto(escuela);
  // With these answers students who left are listed too: Dario is expected with "NO CONCURRE !".
  puesto.Menu(133).Escribe("N\r\rS\r\r\r\r\r\rN").Tecla(CSave).Escribe("1");
  // Only the lines named here are looked for, in any order; others may be printed as well.
  EXPECT_THAT(puesto.LineasImpresas(),
              IsSupersetOf({"\x0f[   2] Padre : Sin Datos ",
                            "       Madre : CASTRO MARIA, AVDA GRAL BARTOLOME MITRE 2, Te: 4455., Doc: DNI 20.333.444, "
                            "F.Nac: 01/01/80. Dom.Lab.: HOSPITAL REGIONAL",
                            "       DE SUR.S/Te.Lab.", "       Alter.: CASTRO ROSA (ABUELA), Te: 4411.",
                            " 2   20 DIAZ DARIO                      46000020 2 NO CONCURRE !"}));
}

TEST_F(AlumnosPorFamilia, OnlyFamiliesWithoutAParentToWriteTo) {
  RFliaTipo castro = Flia.Busca(2).value();
  // Street and number are cleared for both parents, because one usable address would be enough to
  // write to. The names stay and are expected in the line below.
  castro.Padre.Dir_Calle.clear();
  castro.Padre.Dir_Nro.clear();
  castro.Madre.Dir_Calle.clear();
  castro.Madre.Dir_Nro.clear();
  Flia.Refo(castro);
  Puesto puesto(escuela);
  puesto.Menu(133).Escribe("\r\r\r\r\r\r\rS").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Four heading lines, the family, a dotted rule, one student and the form feed make 8, so no
  // second family was printed. Stopping here also protects the index below.
  ASSERT_EQ(lineas.size(), 8);
  EXPECT_EQ(lineas[4], "\x0f[   2] Padre : CASTRO JUAN. Madre : CASTRO MARIA.");
}

}  // namespace
}  // namespace tizaro
