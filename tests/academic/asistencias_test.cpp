#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/academic/asistencia.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

constexpr Fecha kLunes = 20260316;  // the day the tests run

inline constexpr DocTipo kJuan{kDocDni, 47'000'001};
inline constexpr DocTipo kLucia{kDocDni, 47'000'002};
inline constexpr DocTipo kMateo{kDocDni, 47'000'003};

// Sheets compare by their lines, which start from the first.
RAsisTipo Hoja(int nivel, Fecha fecha, std::initializer_list<RGr_Asis> lineas) {
  RAsisTipo hoja{nivel, fecha};
  int numero = 1;
  for (const RGr_Asis& linea : lineas) hoja.Grados[numero++] = linea;
  return hoja;
}

class Asistencias : public testing::Test {
 protected:
  Asistencias() {
    escuela.Puebla();  // Dario and Ana in 201
    escuela.Inscribe(kJuan, "PEREZ JUAN", 4, 202, 5, 'm');
    // Lucia leaves today and still counts; Mateo comes tomorrow and does not yet.
    escuela.Inscribe(kLucia, "PEREZ LUCIA", 4, 202, 6, 'F');
    escuela.Cambia(kLucia, [](TAlumno& lucia) { lucia.FEgreso = kLunes; });
    escuela.Inscribe(kMateo, "PEREZ MATEO", 4, 201, 7, 'M');
    escuela.Cambia(kMateo, [](TAlumno& mateo) { mateo.FIngreso = kLunes + 1; });
  }

  Escuela escuela;
};

TEST_F(Asistencias, TheFirstSheetOfALevelCountsItsStudents) {
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("2\r160326\r");
  EXPECT_THAT(puesto.Linea(7), HasSubstr("201  201 A"));
  puesto.Escribe("1\r0\r1\r1\r").Tecla(CSave);
  EXPECT_EQ(Asis.Busca(2, kLunes), Hoja(2, kLunes, {{201, 1, 1, 1, 0}, {202, 1, 1, 1, 1}}));
}

TEST_F(Asistencias, ANewDayStartsFromTheLevelsDayBefore) {
  Asis.Graba(Hoja(2, kLunes - 3, {{201, 5, 4, 5, 4}}));
  Asis.Graba(Hoja(3, kLunes - 1, {{301, 9, 9, 9, 9}}));  // of another level, though nearer
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("2\r160326\r");
  EXPECT_THAT(puesto.Linea(7), HasSubstr("201  201 A"));
  // Counts on the first page survive the turn to the second.
  puesto.Escribe("3\r2\r").Tecla(CPgDn).Tecla(CPgDn).Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_EQ(Asis.Busca(2, kLunes), Hoja(2, kLunes, {{201, 5, 4, 3, 2}}));

  // F8 counts the students again, and nobody is present until typed.
  puesto.Escribe("2\r160326\r").Tecla(CF8).Tecla(CSave);
  EXPECT_EQ(Asis.Busca(2, kLunes), Hoja(2, kLunes, {{201, 1, 1, 0, 0}, {202, 1, 1, 0, 0}}));
}

TEST_F(Asistencias, StepsGoThroughTheSheetsOfEveryLevel) {
  Asis.Graba(Hoja(1, kLunes, {{101, 1, 0, 1, 0}}));
  Asis.Graba(Hoja(2, kLunes, {{201, 1, 1, 1, 1}}));
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("2\r160326\r7").Tecla(CAnt);
  EXPECT_THAT(puesto.Linea(7), HasSubstr("101  101 A"));
  // At either end the sheet stays, and stays stored.
  puesto.Tecla(CAnt).Escribe("0").Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 1);
  EXPECT_EQ(Asis.Busca(1, kLunes), Hoja(1, kLunes, {{101, 1, 0, 0, 0}}));
  EXPECT_EQ(Asis.Busca(2, kLunes), Hoja(2, kLunes, {{201, 1, 1, 1, 1}}));

  // A new sheet that cannot step on stays new, and is inserted.
  puesto.Escribe("3\r160326\r").Tecla(CSig).Tecla(CSave);
  EXPECT_EQ(puesto.Beeps(), 2);
  EXPECT_TRUE(Asis.Busca(3, kLunes));
}

TEST_F(Asistencias, ASheetStoredMeanwhileIsNotOverwritten) {
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("2\r160326\r1\r");
  Asis.Graba(Hoja(2, kLunes, {{201, 1, 1, 0, 0}}));
  EXPECT_THAT(puesto.Tecla(CSave).Pantalla(), HasSubstr("Imposible de Grabar"));
  puesto.Tecla(CEsc);
  EXPECT_EQ(puesto.Texto({52, 7}, 2), "1_");  // still being typed
  EXPECT_EQ(Asis.Busca(2, kLunes)->Grados[1].V_Pres, 0);

  // Nor is one deleted meanwhile written again.
  puesto.Tecla(CEsc).Escribe("2\r160326\r1\r");
  Asis.Borra(Hoja(2, kLunes, {}));
  EXPECT_THAT(puesto.Tecla(CSave).Pantalla(), HasSubstr("Imposible de Grabar"));
  EXPECT_FALSE(Asis.Busca(2, kLunes));
}

TEST_F(Asistencias, OnlyAStoredSheetIsDeleted) {
  Asis.Graba(Hoja(2, kLunes, {{201, 1, 1, 1, 1}}));
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("2\r170326\r").Tecla(CBorra);
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Tecla(CEsc).Escribe("2\r160326\r").Tecla(CBorra).Escribe("n");
  EXPECT_TRUE(Asis.Busca(2, kLunes));
  puesto.Tecla(CBorra).Escribe("s");
  EXPECT_FALSE(Asis.Busca(2, kLunes));
}

TEST_F(Asistencias, ASheetHoldsTheThirtyLowestGrades) {
  for (int grado = 331; grado >= 300; --grado)
    escuela.Inscribe({kDocDni, 30'000'000 + grado}, "ALUMNO", 9, grado, grado - 299);
  Puesto puesto(escuela);
  puesto.Menu(211).Escribe("3\r160326\r").Tecla(CSave);
  const RAsisTipo hoja = *Asis.Busca(3, kLunes);
  EXPECT_EQ(hoja.Grados[1], (RGr_Asis{300, 0, 1, 0, 0}));
  EXPECT_EQ(hoja.Grados[2], (RGr_Asis{301, 0, 2, 0, 0}));  // Carla too
  EXPECT_EQ(hoja.Grados[30].Grado, 329);
}

}  // namespace
}  // namespace tizaro
