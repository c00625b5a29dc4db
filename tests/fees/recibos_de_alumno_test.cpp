// The receipts of one student, for fees paid ahead, in part, at another fee's value or with a discount.
#include <gmock/gmock.h>

#include "platform/ajustes.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Ana, of the second level, pays 1000 for item 1 of each fee; the fees of March to May fall due on the 10th and cost
// 10 % more after the 20th.
class RecibosDeAlumno : public testing::Test {
 protected:
  RecibosDeAlumno() {
    escuela.Puebla();
    for (int mes = 3; mes <= 5; ++mes) {
      escuela.FijaArancel(Cuota(mes, kAnioDePrueba), 1, {1});  // without the first level a fee has no amounts
      escuela.FijaArancel(Cuota(mes, kAnioDePrueba), 2, {1000.0 + 100 * (mes - 3)});
      escuela.FijaVencimientos(Cuota(mes, kAnioDePrueba),
                               {{PutAMD(kAnioDePrueba, mes, 10), 0}, {PutAMD(kAnioDePrueba, mes, 20), 10}});
    }
    RCodigoTipo nombres;
    nombres[ccDescto] = "DESCUENTO";
    GrabaCodigo(nombres);
    kContadorDeDebitos.Guarda(20);
    kContadorDeRecibos.Guarda(40);
  }

  // Finds Ana and fills the form up to the receipt number.
  Puesto& PideAna(Puesto& puesto, std::string_view formulario) {
    puesto.Menu(151).Escribe("2-15\r").Escribe(formulario);
    return puesto;
  }

  // The line of the totals at each due date; the third is blank.
  static std::string Totales(std::string_view primero, std::string_view segundo) {
    return Junta({primero, Blancos(5), segundo, Blancos(5), Blancos(8 + 3 + 11)});
  }
  static std::string AlVencimiento(std::string_view fecha, std::string_view total, int ancho = 11) {
    return Junta({fecha, Blancos(3), Der(total, ancho)});
  }

  // The printed receipts, one for each form feed.
  std::vector<std::string> Recibos(const Puesto& puesto) {
    std::vector<std::string> recibos;
    const std::string impreso = puesto.Impreso();
    for (size_t comienzo = 0, fin; (fin = impreso.find('\f', comienzo)) != std::string::npos; comienzo = fin + 1)
      recibos.push_back(impreso.substr(comienzo, fin - comienzo));
    return recibos;
  }

  Escuela escuela;
};

TEST_F(RecibosDeAlumno, EachFeeGetsTheNextReceiptAndDebitNumbers) {
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r5/26\r4/26").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr(" Cheque y Banco "));
  puesto.Escribe("123\rGALICIA").Tecla(CSave);

  const std::vector<std::string> recibos = Recibos(puesto);
  ASSERT_EQ(recibos.size(), 3u);
  const struct {
    const char *recibo, *debito, *cuota, *observacion;
  } esperados[] = {
      {"0000-00000041", "21", " 3/26", " [ 4/26]."},
      {"0000-00000042", "22", " 4/26", ""},
      {"0000-00000043", "23", " 5/26", " [ 4/26]."},
  };
  for (size_t indice = 0; indice < 3; ++indice) {
    const auto& esperado = esperados[indice];
    SCOPED_TRACE(esperado.cuota);
    // All at April's amount and due dates.
    EXPECT_THAT(recibos[indice],
                AllOf(HasSubstr("RECIBO: " + std::string(esperado.recibo)),
                      HasSubstr("DEBITO: " + Blancos(11) + esperado.debito),
                      HasSubstr("Cuota Nro. : " + std::string(esperado.cuota) + "   Vencimiento : 10/04/26"),
                      HasSubstr("\v" + std::string(esperado.observacion) + "\n\n\r\n"),
                      HasSubstr("***  Ch.: " + Izq("123", 17) + "Bco.: " + Izq("GALICIA", 17) + " ***")));
    EXPECT_THAT(CortaEnLineas(recibos[indice]),
                Contains(Totales(AlVencimiento("10/04/26", "1.100,00"), AlVencimiento("20/04/26", "1.210,00"))));
  }
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 23);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 43);
  EXPECT_THAT(escuela.Movimientos(kAna), IsEmpty());  // receipts only

  // Back to the question for another student.
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Niv./Leg. ]"));
}

TEST_F(RecibosDeAlumno, APartOfTheFeeWithADiscount) {
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r3/26\r3/26\r50\r10\r99\r77").Tecla(CSave).Tecla(CEsc);
  const std::vector<std::string> recibos = Recibos(puesto);
  ASSERT_EQ(recibos.size(), 1u);
  // Half of 1000, less 10 % of that at the first due date only.
  EXPECT_THAT(recibos[0],
              HasSubstr("\r\nITEM 1" + Blancos(24) + "  1.000,00" + Blancos(5) + Blancos(20) + "    500,00\r\n" +
                        Izq("DESCUENTO 10.00%", 30) + Blancos(10) + Blancos(5) + Blancos(20) + "    -50,00\r\n"));
  // The discount leaves the first total in the width of a line's amount.
  EXPECT_THAT(CortaEnLineas(recibos[0]),
              Contains(Totales(AlVencimiento("10/03/26", "450,00", 10), AlVencimiento("20/03/26", "550,00"))));
  EXPECT_THAT(recibos[0], HasSubstr("\vPAGO PARCIAL DE CUOTA (50.0000 %)\n\n"));
  EXPECT_THAT(recibos[0], HasSubstr("RECIBO: 0000-00000077"));
  EXPECT_THAT(recibos[0], HasSubstr("***  Ch.: " + Blancos(17) + "Bco.: " + Blancos(17) + " ***"));  // ESC: no cheque
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 77);
}

TEST_F(RecibosDeAlumno, ADiscountAsAnAmount) {
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r3/26\r3/26\r\r\r125.555").Tecla(CSave).Tecla(CEsc);
  const std::vector<std::string> recibos = Recibos(puesto);
  ASSERT_EQ(recibos.size(), 1u);
  const std::vector<std::string> lineas = CortaEnLineas(recibos[0]);
  EXPECT_THAT(lineas, Contains(Izq("DESCUENTO", 30) + Blancos(35) + "   -125,56"));
  // Only the first due date takes the discount, as in the percentage's case.
  EXPECT_THAT(lineas,
              Contains(Totales(AlVencimiento("10/03/26", "874,44", 10), AlVencimiento("20/03/26", "1.100,00"))));
}

TEST_F(RecibosDeAlumno, AYearWithoutAPlaceForTheStudentPrintsNothingOwed) {
  escuela.FijaArancel(Cuota(3, 2027), 1, {1});
  escuela.FijaArancel(Cuota(3, 2027), 2, {2000});
  Puesto puesto(escuela);
  PideAna(puesto, "3/27\r3/27\r3/27").Tecla(CSave).Tecla(CEsc);
  const std::vector<std::string> recibos = Recibos(puesto);
  ASSERT_EQ(recibos.size(), 1u);
  EXPECT_THAT(recibos[0], HasSubstr("PESOS  CON 00/100"));             // no level in 2027: nothing is charged
  EXPECT_THAT(recibos[0], HasSubstr("\n    0" + Blancos(10) + "15"));  // the stub's level is that of 2027
}

TEST_F(RecibosDeAlumno, FeesOfTwoYearsAreRefused) {
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r1/27").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Las Cuotas a imprimir deben corresponder al mismo Ciclo Lect."));
  puesto.Tecla(CEsc);
  EXPECT_THAT(Recibos(puesto), IsEmpty());
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 20);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 40);
}

TEST_F(RecibosDeAlumno, OnlyAStudentOfThisYearIsTaken) {
  escuela.Cambia(kBeto, [](TAlumno& beto) { beto.Info(Ciclo_Actual) = {}; });
  Puesto puesto(escuela);
  puesto.Menu(151).Escribe("4-99\r");
  EXPECT_EQ(puesto.Beeps(), 1);
  puesto.Tecla(CBusca).Escribe("2-48000007\r");  // Beto, by document
  EXPECT_EQ(puesto.Beeps(), 2);
  puesto.Escribe("2-45000015\r");
  EXPECT_THAT(puesto.Linea(11), HasSubstr("ALVAREZ ANA"));
}

TEST_F(RecibosDeAlumno, AbandonedPrintingUsesNoMoreNumbers) {
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r5/26\r3/26").Tecla(CSave).Interrumpe(CParada, 1).Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_EQ(Recibos(puesto).size(), 1u);
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 21);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 41);
}

TEST_F(RecibosDeAlumno, APrinterThatIsNotThereNumbersNothing) {
  CompletaInstalacion();
  GrabaAjustes({{"LPT1", (escuela / "APAGADA" / "lp0").string()}});
  Puesto puesto(escuela);
  PideAna(puesto, "3/26\r3/26\r3/26").Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("fuera de linea"));
  puesto.Tecla(CEsc);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("[ Niv./Leg. ]"));
  EXPECT_EQ(kContadorDeDebitos.Ultimo(), 20);
  EXPECT_EQ(kContadorDeRecibos.Ultimo(), 40);
}

}  // namespace
}  // namespace tizaro
