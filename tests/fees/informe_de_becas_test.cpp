// The scholarship report of a level for one fee.
#include <gmock/gmock.h>

#include <map>

#include "support/impreso.h"
#include "support/puesto.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kRaya(136, '-');
constexpr DocTipo kEva{kDocDni, 47'000'030};

// An item's row: its name, the students at each scholarship (21 is those in full), the count and the share given away.
std::string Fila(const std::string& nombre, const std::map<int, int>& alumnos, const std::string& cantidad,
                 const std::string& porcentaje) {
  std::string fila = Izq(nombre, 25) + " |   ";
  for (int beca = 1; beca <= 21; ++beca) {
    const int ancho = beca == 21 ? 5 : 3;
    const auto cuenta = alumnos.find(beca);
    fila += cuenta == alumnos.end() ? Blancos(ancho + 1) : Der(std::to_string(cuenta->second), ancho) + " ";
  }
  return fila + " | " + Der(cantidad, 6) + "  | " + Der(porcentaje, 6);
}

// Level 2 for fee 1, charged on the 10th of January, has four items. Scholarship "0" is 100 %, "5" is 50 % and "Q"
// 20 %. Ana pays item 1 at 50 %, item 2 in full and item 3 at "q"; Dario pays item 1 in full and has whole
// scholarships on the rest; Eva left before the charge.
class InformeDeBecas : public testing::Test {
 protected:
  InformeDeBecas() {
    escuela.Puebla();
    escuela.FijaArancel(Cuota(1, 2026), 1, {100, 200, 300, 400});
    escuela.FijaArancel(Cuota(1, 2026), 2, {100, 200, 300, 400});
    escuela.FijaVencimientos(Cuota(1, 2026), {{20260110, 0}, {0, 0}, {0, 0}, {20260110, 0}});
    RBecaTipo becas = LeeBeca();
    becas.FBecas[1].Porc = 100;
    becas.FBecas[6].Porc = 50;
    becas.FBecas[11].Porc = 20;
    GrabaBeca(becas);
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[1] = "5Pq"; });
    escuela.Cambia(kDario, [](TAlumno& dario) { dario.Info(Ciclo_Actual).Codigo[1] = "P000"; });
    escuela.Inscribe(kEva, "EGRESADA EVA", 4, 201, 30);
    escuela.Cambia(kEva, [](TAlumno& eva) {
      eva.Info(Ciclo_Actual).Codigo[1] = "0000";
      eva.FEgreso = 20260110;
    });
  }

  Escuela escuela;
};

TEST_F(InformeDeBecas, EachItemsStudentsByScholarshipAndTheShareGivenAway) {
  Puesto puesto(escuela);
  puesto.Menu(1742).Escribe("2\r1/26").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_EQ(lineas.size(), 19U) << testing::PrintToString(lineas);
  EXPECT_THAT(lineas[0], HasSubstr("INFORME GRAL. DE BECAS  --  COLEGIO DE PRUEBA"));
  EXPECT_THAT(lineas[0], HasSubstr(" Nivel : PRIMARIO "));
  EXPECT_EQ(lineas[2], "\nTotal de Alumnos Inscriptos   ...........   :    3");
  EXPECT_EQ(lineas[3], "\nTotal de Alumnos Cursantes   .............  :    2");
  EXPECT_EQ(lineas[4], "\nTotal de Alumnos dados de Baja   .........  :    1");
  const std::string cero = "   0,00%";
  EXPECT_EQ(lineas[8], Blancos(26) + "|     " + cero + cero + "  50,00%" + cero + cero + cero + cero + cero + cero +
                           cero + Blancos(5) + "| Al. x   | % Total");
  EXPECT_EQ(lineas[9], "C o n c e p t o" + Blancos(11) + "| " + " 100,00%" + cero + cero + cero + cero + "  20,00%" +
                           cero + cero + cero + cero + "  S/Beca | Concep. | de Beca");
  const std::vector<std::string> filas(lineas.begin() + 11, lineas.end());
  // Item 1: 0.5 + 1 paid of 2; item 3: 0.8 of 2; item 4: Dario alone, on a whole scholarship.
  EXPECT_THAT(filas, ElementsAre(Fila("ITEM 1", {{6, 1}, {21, 1}}, "2", "25,00"),
                                 Fila("ITEM 2", {{1, 1}, {21, 1}}, "2", "50,00"),
                                 Fila("ITEM 3", {{1, 1}, {11, 1}}, "2", "60,00"),
                                 Fila("ITEM 4", {{1, 1}}, "1", "100,00"), kRaya + "\n\n",
                                 // 3.3 paid of 7; 5 of the 7 with a scholarship.
                                 "Porcentaje Gral. de Becas sobre Todos los Alumnos .... :  52,86\n",
                                 "Porcentaje de Alumnos con algun tipo de Beca ......... :  71,43", "\x12\f"));
}

TEST_F(InformeDeBecas, NoStudentCountedLeavesOutTheGeneralShares) {
  Puesto puesto(escuela);
  puesto.Menu(1742).Escribe("4\r1/26").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.back(), kRaya);
}

TEST_F(InformeDeBecas, EscapePrintsNothing) {
  Puesto puesto(escuela);
  puesto.Menu(1742).Tecla(CEsc);
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
  EXPECT_TRUE(puesto.EnElMenu());
}

}  // namespace
}  // namespace tizaro
