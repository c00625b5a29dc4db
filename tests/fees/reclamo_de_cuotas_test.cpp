// The claim letters that families get for the fees their students owe.
#include <gmock/gmock.h>

#include "platform/archivos.h"
#include "platform/rutas.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kEsc = "\x1b";
const std::string kTopes = kEsc + "B\x04\x0c\x16\x2a\x44" + std::string(1, '\0');
const std::string kPie = "\v" + Blancos(45) + kEsc + "ES. E. u O." + kEsc + "F - Emitido 16/03/26\f";

// Level, student number, name, fee and what follows it.
std::string Renglon(int nivel, int legajo, const std::string& nombre, const std::string& cuota,
                    const std::string& cola) {
  return Junta({"   ", Der(std::to_string(nivel), 3), Der(std::to_string(legajo), 8), "  ", Izq(nombre, 32),
                "Débito de ", cuota, cola});
}

class ReclamoDeCuotas : public testing::Test {
 protected:
  ReclamoDeCuotas() {
    escuela.Puebla();
    escuela.FijaVencimientos(Cuota(1, 2026), {{20260310, 0}});
    escuela.FijaVencimientos(Cuota(2, 2026), {{20260410, 0}});
  }

  // Families `desde` to `hasta`, the default fees, the balances claimed or not, and the range of claimed fees.
  std::vector<std::string> Cartas(const std::string& familias, const std::string& saldos = "S\rSALDO PENDIENTE\r",
                                  const std::string& rango = "") {
    Puesto puesto(escuela);
    puesto.Menu(1714).Escribe(familias + "\r\r" + saldos + rango).Tecla(CSave);
    EXPECT_TRUE(puesto.EnElMenu());
    return puesto.Trabajos().empty() ? std::vector<std::string>{} : puesto.LineasImpresas();
  }

  // The lines of the letters that list fees.
  static std::vector<std::string> Renglones(const std::vector<std::string>& lineas) {
    std::vector<std::string> renglones;
    for (const std::string& linea : lineas)
      if (linea.find("Débito de ") != std::string::npos) renglones.push_back(linea);
    return renglones;
  }

  Escuela escuela;
};

// Ana owes fee 1 and part of fee 2; Beto paid his fee 1. The school's text has a line too long and one too many.
TEST_F(ReclamoDeCuotas, TheLetterOfAFamily) {
  escuela.Debita(kAna, Cuota(1, 2026), 1000);
  escuela.Debita(kAna, Cuota(2, 2026), 1000);
  escuela.Movimiento(kAna, ccParcial, Cuota(2, 2026), 400);
  escuela.Debita(kBeto, Cuota(1, 2026), 800);
  escuela.Paga(kBeto, Cuota(1, 2026), 800);
  std::string texto;
  for (int linea = 1; linea <= 16; ++linea) texto += "LINEA " + std::to_string(linea) + "\r\n";
  texto = std::string(85, 'X') + "\r\n" + texto;
  ReemplazaArchivo(RutaReal(EPath + "Reclamos.txt"), texto);

  std::vector<std::string> esperadas = {kTopes + "\v" + kEsc + "x\x01" + Blancos(12) + "COLEGIO DE PRUEBA",
                                        Blancos(20) + kEsc + "x" + std::string(1, '\0'),
                                        "\v" + Blancos(32) + "ALVAREZ ANA  (1)\n",
                                        Blancos(14) + "PRIMARIO  Leg.Nro.:   15  201 A GRADO 201 DOCENTE 201\n",
                                        "\v" + Guiones(80),
                                        "",
                                        std::string(80, 'X')};
  for (int linea = 1; linea <= 14; ++linea) esperadas.push_back("LINEA " + std::to_string(linea));
  for (const std::string linea :
       {"\vDetalle :\n", "   Nivel Legajo Apellido y Nombre               Concepto         Vencida el"})
    esperadas.push_back(linea);
  esperadas.push_back("   " + Guiones(74));
  esperadas.push_back(Renglon(2, 15, "ALVAREZ ANA", " 1/26", "   10/03/26"));
  esperadas.push_back(Renglon(2, 15, "ALVAREZ ANA", " 2/26", "    ( ** )"));
  esperadas.push_back("\n ( ** ) : SALDO PENDIENTE" + kPie);
  EXPECT_EQ(Cartas("1\r1"), esperadas);
}

// Carla's fees, one case each; the letter lists those that are claimed.
TEST_F(ReclamoDeCuotas, WhichFeesAreClaimed) {
  escuela.Debita(kCarla, Cuota(0, 2026), 0);    // charged nothing
  escuela.Debita(kCarla, Cuota(1, 2026), 500);  // owed
  escuela.Debita(kCarla, Cuota(2, 2026), 500);  // settled by paying its balance
  escuela.Movimiento(kCarla, ccSaldo, Cuota(2, 2026), 500);
  escuela.Debita(kCarla, Cuota(3, 2026), 500);  // paid in part, balances not claimed
  escuela.Movimiento(kCarla, ccParcial, Cuota(3, 2026), 100);
  escuela.Debita(kCarla, Cuota(4, 2026), 500);  // promised for tomorrow
  ASSERT_TRUE(Prome.Graba({2, kCarla, Cuota(4, 2026), 20260317}));
  escuela.Debita(kCarla, Cuota(5, 2026), 500);  // promised for today
  ASSERT_TRUE(Prome.Graba({2, kCarla, Cuota(5, 2026), 20260316}));
  escuela.Debita(kCarla, Cuota(0, 2027), 500);  // outside the fees asked for
  EXPECT_THAT(Renglones(Cartas("2\r2", "N\r\r")), ElementsAre(Renglon(3, 3, "CASTRO CARLA", " 1/26", "   10/03/26"),
                                                              Renglon(3, 3, "CASTRO CARLA", " 5/26", "     /  /  ")));
}

TEST_F(ReclamoDeCuotas, FamiliesAndStudentsNotClaimed) {
  // Ana left yesterday; Beto leaves today and is still claimed.
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.FEgreso = 20260315; });
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.FEgreso = 20260316; });
  escuela.Debita(kAna, Cuota(1, 2026), 1000);
  escuela.Debita(kBeto, Cuota(1, 2026), 800);
  // The Castro family is not to be claimed; the Diaz family has no record and is.
  RFliaTipo castro = *Flia.Busca(2);
  castro.Reclamo = ' ';
  ASSERT_TRUE(Flia.Refo(castro));
  ASSERT_TRUE(Flia.Borra(*Flia.Busca(3)));
  escuela.Debita(kCarla, Cuota(1, 2026), 900);
  escuela.Debita(kDario, Cuota(1, 2026), 700);
  EXPECT_THAT(Renglones(Cartas("1\r3")), ElementsAre(Renglon(1, 7, "ALVAREZ BETO", " 1/26", "   10/03/26"),
                                                     Renglon(2, 20, "DIAZ DARIO", " 1/26", "   10/03/26")));
}

// Ana and Beto owe two fees each: the family owes four, but two for each student.
TEST_F(ReclamoDeCuotas, TheRangeCountsTheFeesOfOneStudent) {
  for (const DocTipo alumno : {kAna, kBeto}) {
    escuela.Debita(alumno, Cuota(1, 2026), 100);
    escuela.Debita(alumno, Cuota(2, 2026), 100);
  }
  struct Caso {
    std::string rango;
    size_t renglones;
  } casos[] = {{"3\r99\r", 0}, {"1\r1\r", 0}, {"2\r2\r", 4}, {"", 4}};
  for (const Caso& caso : casos) {
    EXPECT_EQ(Renglones(Cartas("1\r1", "N\r\r", caso.rango)).size(), caso.renglones) << caso.rango;
  }
}

// 21 fees: Ana's twelve and Beto's nine. The 21st begins a second sheet with the same heading.
TEST_F(ReclamoDeCuotas, TwentyFeesToASheet) {
  for (int nro = 0; nro <= 11; ++nro) escuela.Debita(kAna, Cuota(nro, 2026), 100);
  for (int nro = 0; nro <= 8; ++nro) escuela.Debita(kBeto, Cuota(nro, 2026), 100);
  const std::vector<std::string> lineas = Cartas("1\r1", "N\r\r");
  std::vector<size_t> encabezados;
  for (size_t i = 0; i < lineas.size(); ++i)
    if (lineas[i] == "\v" + Blancos(32) + "ALVAREZ ANA  (1)\n") encabezados.push_back(i);
  ASSERT_EQ(encabezados.size(), 2U);
  // After the 20th fee, its sheet's footer and the second heading with its text and detail lines.
  const size_t veinte = encabezados[0] + 22 + 20;
  EXPECT_EQ(lineas[veinte - 1], Renglon(1, 7, "ALVAREZ BETO", " 7/26", "     /  /  "));
  EXPECT_EQ(lineas[veinte], "\n" + kPie + lineas[encabezados[0] - 2].substr(kTopes.size()));
  EXPECT_EQ(lineas.at(encabezados[1] + 22), Renglon(1, 7, "ALVAREZ BETO", " 8/26", "     /  /  "));
  EXPECT_EQ(lineas.back(), "\n" + kPie);
}

// Without a level this year, the heading student's level and grade are empty; no text file leaves the text empty.
TEST_F(ReclamoDeCuotas, AHeadingStudentWithoutALevel) {
  escuela.Cambia(kCarla, [](TAlumno& carla) { carla.Info(Ciclo_Actual) = {}; });
  escuela.Debita(kCarla, Cuota(1, 2026), 100);
  const std::vector<std::string> lineas = Cartas("2\r2", "N\r\r");
  ASSERT_GT(lineas.size(), 20U);
  EXPECT_EQ(lineas[3], Blancos(30) + "  Leg.Nro.:    0    \n");
  EXPECT_THAT(std::vector<std::string>(lineas.begin() + 6, lineas.begin() + 21), testing::Each(IsEmpty()));
  EXPECT_THAT(Renglones(lineas), ElementsAre(Renglon(0, 0, "CASTRO CARLA", " 1/26", "   10/03/26")));
}

TEST_F(ReclamoDeCuotas, EscapePrintsNothing) {
  escuela.Debita(kAna, Cuota(1, 2026), 1000);
  Puesto puesto(escuela);
  puesto.Menu(1714).Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  EXPECT_THAT(puesto.Trabajos(), IsEmpty());
}

}  // namespace
}  // namespace tizaro
