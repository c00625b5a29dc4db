// Confirming a student's enrolment for a school year: the place he takes, and the enrolment fee charged once.
#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/filas_de_alumno.h"
#include "util/contador.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const Cuota kMatricula(0, 2027);
const Cuota kValor(1, 2027);

// February 2027 prices item 15 at 3000, 4000 and 5000 on the first three levels; item 14 is not billed by default.
class Inscripcion : public testing::Test {
 protected:
  Inscripcion() {
    escuela.Puebla();
    for (int nivel = 1; nivel <= 3; ++nivel)
      escuela.FijaArancel(kValor, nivel, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 2000.0 + 1000 * nivel});
    escuela.FijaVencimientos(kValor, {{20270210, 0}, {20270220, 10}, {0, 0}, {20270201, 0}});
    kContadorDeDebitos.Guarda(70);
  }

  // On the screen: finds Ana and types the school year, level and grade.
  static Puesto& Confirma(Puesto& puesto, std::string_view datos) {
    puesto.Escribe("2-15\r").Escribe(datos);
    return puesto;
  }

  TCLInfoRec DeAna(int anio) const {
    return Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}).value().Info(CicloDe(anio));
  }

  Escuela escuela;
};

TEST_F(Inscripcion, RecordsThePlaceAndChargesTheEnrolmentFeeToday) {
  Puesto puesto(escuela);
  puesto.Menu(147);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Confirmación de Inscripciones (Ciclo Lectivo 2026) "));
  puesto.Escribe("2-15\r");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Ingreso a Ciclo : 2026"));
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Código Inscrip. : IIIIIIIIIIIIIIP"));
  puesto.Escribe("2027\r3\r301\r1/27").Tecla(CSave);

  const TCLInfoRec deAna = DeAna(2027);
  EXPECT_EQ(deAna.Nivel, 3);
  EXPECT_EQ(deAna.Grado, 301);
  EXPECT_EQ(deAna.Legajo, 0);
  EXPECT_EQ(deAna.Codigo[0], "IIIIIIIIIIIIIIP");
  EXPECT_EQ(deAna.Codigo[1], "");
  EXPECT_EQ(DeAna(2026).Nivel, 2);  // this year stays as it was
  EXPECT_THAT(escuela.Movimientos(kAna),
              testing::ElementsAre(RCCTipo{kAna, 1, kHoyDePrueba, ccDebito, kMatricula, 71, 0, 5000}));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 71);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Niv./Leg. ]"));  // ready for the next student
}

TEST_F(Inscripcion, ASecondConfirmationChargesNothingAndChangesNothing) {
  Puesto puesto(escuela);
  Confirma(puesto.Menu(147), "2027\r3\r301\r1/27").Tecla(CSave);
  Confirma(puesto, "2027\r1\r101\r1/27\rPPPPPPPPPPPPPPP").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Débito ya realizado, la inscripción ha sido Confirmada."));
  puesto.Tecla(CEsc);
  EXPECT_EQ(DeAna(2027).Nivel, 3);
  EXPECT_EQ(DeAna(2027).Codigo[0], "IIIIIIIIIIIIIIP");
  EXPECT_EQ(escuela.Movimientos(kAna).size(), 1u);
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 71);
}

TEST_F(Inscripcion, TheCodeSaysWhatIsCharged) {
  Puesto puesto(escuela);
  Confirma(puesto.Menu(147), "2027\r2\r201\r1/27\rIIIIIIIIIIIIIPP").Tecla(CSave);
  EXPECT_EQ(escuela.Movimientos(kAna).at(0).Importe, 4099);
}

TEST_F(Inscripcion, WithoutALevelOrAGradeNothingIsWritten) {
  Puesto puesto(escuela);
  Confirma(puesto.Menu(147), "2027").Tecla(CSave);  // level and grade still 0
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("F2: Graba"));
  puesto.Escribe("\r2\r555\r");  // a grade that does not exist is refused where it is typed
  EXPECT_EQ(puesto.Beeps(), 2);
  puesto.Tecla(CClear).Escribe("201").Tecla(CSave);
  EXPECT_EQ(DeAna(2027).Grado, 201);
  EXPECT_EQ(escuela.Movimientos(kAna).at(0).Importe, 0);  // no fee named: nothing to charge, but confirmed
}

TEST_F(Inscripcion, AStudentHeldByAnotherWorkstationCannotBeConfirmed) {
  OtroPuesto otro("MARTA");
  Tabla<TAlumno> susAlumnos = otro.Abre(AlumH);
  TAlumno ana = AlumH.Busca(kAna).value();
  const Candado candado = susAlumnos.LockReg(ana);
  ASSERT_TRUE(candado);

  Puesto puesto(escuela);
  Confirma(puesto.Menu(147), "");
  EXPECT_EQ(puesto.Texto({5, 4}, 4), " ** ");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("MARTA"));
  puesto.Escribe("2027\r3\r301\r1/27").Tecla(CSave);
  EXPECT_THAT(escuela.Movimientos(kAna), IsEmpty());
  EXPECT_EQ(DeAna(2027).Nivel, 0);
}

}  // namespace
}  // namespace tizaro
