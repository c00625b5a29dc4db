#include <gmock/gmock.h>

#include "support/puesto.h"
#include "tables/students/grados.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

// A printed row of labels: two cells of 30 columns, each followed by a gap of 7.
std::string Fila(std::string_view izquierda, std::string_view derecha = "") {
  const auto celda = [](std::string_view texto) { return std::string(texto) + std::string(37 - texto.size(), ' '); };
  return celda(izquierda) + celda(derecha);
}

class Etiquetas : public testing::Test {
 protected:
  Etiquetas() {
    escuela.Puebla();
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.FEgreso = 20260301; });
  }

  Escuela escuela;
};

TEST_F(Etiquetas, StudentLabelsGoTwoAcrossAndSkipThoseWhoLeft) {
  Grado.Borra(Grado.Busca(301).value());
  Puesto puesto(escuela);
  puesto.Menu(1241).Tecla(CSave).Escribe("1");
  const std::string blanca = Fila("");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre(Fila("ALVAREZ BETO", "ALVAREZ ANA"), Fila("101 A", "201 A"),
                          Fila("DOCENTE 101", "DOCENTE 201"), Fila("GRADO 101", "GRADO 201"), blanca,
                          Fila("N 1 | L    7 | G 101 | F    1", "N 2 | L   15 | G 201 | F    1"), blanca, blanca, blanca,
                          Fila("CASTRO CARLA"), Fila("*** Sin Grado *"), blanca, blanca, blanca,
                          Fila("N 3 | L    3 | G 301 | F    2"), blanca, blanca, blanca));
  EXPECT_FALSE(puesto.EnElMenu());  // back at the parameters
}

TEST_F(Etiquetas, ALevelAndAGradeRangeChooseAndTheSeventeenthLabelStartsANewBlock) {
  for (int legajo = 1; legajo <= 17; ++legajo)
    escuela.Inscribe({kDocDni, 30'000'000 + legajo}, "PEREZ " + std::to_string(legajo), 9, 102, 100 + legajo);
  Puesto puesto(escuela);
  puesto.Menu(1241).Escribe("1\r102\r102").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_EQ(lineas.size(), 72 + 9);
  EXPECT_EQ(lineas[63], Fila("PEREZ 15", "PEREZ 16"));
  EXPECT_EQ(lineas[72], Fila("PEREZ 17"));
}

}  // namespace
}  // namespace tizaro
